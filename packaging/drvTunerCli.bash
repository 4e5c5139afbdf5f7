# Bash completion of drvTunerCli: commands, options, their values, and setting names from the
# program itself for get and set.
_drvTunerCli()
{
    local current=${COMP_WORDS[COMP_CWORD]}
    local previous=${COMP_WORDS[COMP_CWORD-1]}
    local commands="list get set defaults export apply diff check generate store"
    local options="--help --version --json --dry-run --oes --computer --computers --adapter --description
                   --modified --page --strict --force --reg --format"

    case "$previous" in
        --format) COMPREPLY=($(compgen -W "tsv table json" -- "$current")); return ;;
        --description|--computers|--reg) COMPREPLY=($(compgen -f -- "$current")); return ;;
        --computer|--adapter|--page) COMPREPLY=(); return ;;
    esac

    local command="" word
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        case " $commands " in *" $word "*) command=$word; break ;; esac
    done

    if [[ "$current" == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$current"))
    elif [ -z "$command" ]; then
        COMPREPLY=($(compgen -W "$commands" -- "$current"))
    else
        case "$command" in
            get|set)
                # The settings' MangledNames as list prints them (third tab-separated field).
                local names
                names=$("${COMP_WORDS[0]}" list --format tsv 2>/dev/null | cut -f3 | tail -n +2)
                COMPREPLY=($(compgen -W "$names" -- "$current"))
                [ "$command" = set ] && compopt -o nospace 2>/dev/null && COMPREPLY=("${COMPREPLY[@]/%/=}")
                ;;
            store) COMPREPLY=($(compgen -W "init import list" -- "$current")) ;;
            generate) COMPREPLY=($(compgen -d -- "$current")) ;;
            *) COMPREPLY=($(compgen -f -- "$current")) ;;
        esac
    fi
}
complete -F _drvTunerCli drvTunerCli
