#!/usr/bin/env bash
# Checks docs/description.xsd with xmllint: the shipped samples, the examples of the format reference
# and the fixtures of what the panel reads without fault (clean-*) or with a warning (warning-*)
# validate; every fixture of an error (error-*) is refused, except the errors XML Schema 1.0 cannot
# see, which the format reference lists. Given the path of drvTunerCli, also checks that its linter
# agrees: "check" ends with 1 on every error fixture and with 0 on everything else.
set -uo pipefail
linter=${1:-}
sourceFolder=$(cd "$(dirname "$0")/.." && pwd)
schema="$sourceFolder/docs/description.xsd"
fixtures="$sourceFolder/tests/data/check"
beyondTheSchema=(error-spin-default-outside-range.xml error-line-edit-default-outside-range.xml
                 error-combo-default-past-last-choice.xml error-numbered-position-past-number.xml)
failures=0

validate() { xmllint --noout --schema "$schema" "$1" 2>"$work/messages"; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for file in "$sourceFolder"/samples/*.xml "$sourceFolder"/docs/examples/*.xml "$fixtures"/clean-*.xml "$fixtures"/warning-*.xml; do
    if ! validate "$file"; then
        echo "FAIL: $file does not validate:" >&2
        cat "$work/messages" >&2
        failures=$((failures + 1))
    fi
done

for file in "$fixtures"/error-*.xml; do
    name=$(basename "$file")
    validate "$file"
    status=$?
    if [[ " ${beyondTheSchema[*]} " == *" $name "* ]]; then
        # Out of the schema's reach: the file is otherwise valid, so a change that makes the schema
        # catch it shows up here and the list above shrinks.
        [ $status -eq 0 ] || { echo "FAIL: $name was listed as beyond the schema but is refused" >&2; failures=$((failures + 1)); }
    elif [ $status -ne 1 ] && [ $status -ne 3 ]; then
        # 1: not well-formed, 3: not valid; anything else (5: the schema does not compile) is a fault.
        echo "FAIL: $name is not refused (xmllint exit $status)" >&2
        cat "$work/messages" >&2
        failures=$((failures + 1))
    fi
done

if [ -n "$linter" ]; then
    for file in "$sourceFolder"/samples/*.xml "$sourceFolder"/docs/examples/*.xml "$fixtures"/*.xml; do
        expected=0
        [[ $(basename "$file") == error-* ]] && expected=1
        "$linter" check "$file" >/dev/null 2>&1
        status=$?
        [ $status -eq $expected ] || { echo "FAIL: drvTunerCli check $(basename "$file") ends with $status, not $expected" >&2; failures=$((failures + 1)); }
    done
fi

checked=$(ls "$sourceFolder"/samples/*.xml "$sourceFolder"/docs/examples/*.xml "$fixtures"/*.xml | wc -l)
echo "$((checked - failures)) passed, $failures failed"
[ $failures -eq 0 ]
