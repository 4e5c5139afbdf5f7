<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>adapterSwitch</name>
    <message>
        <source>Settings stored in the registry have changes not saved to %1. Save them to it before switching to %2, discard them, or stay on %1?</source>
        <translation>Die in der Registrierung gespeicherten Einstellungen haben Änderungen, die nicht in %1 gespeichert sind. Vor dem Wechsel zu %2 dort speichern, verwerfen, oder bei %1 bleiben?</translation>
    </message>
</context>
<context>
    <name>bits</name>
    <message>
        <source>%1 bit %2</source>
        <translation>%1 Bit %2</translation>
    </message>
</context>
<context>
    <name>drvTuner</name>
    <message>
        <source> -- Primary Device</source>
        <translation> -- Primäres Gerät</translation>
    </message>
    <message>
        <source>Unable to retrieve adapters</source>
        <translation>Grafikadapter konnten nicht ermittelt werden</translation>
    </message>
    <message>
        <source>adapter %1</source>
        <translation>Adapter %1</translation>
    </message>
    <message>
        <source>adapter &quot;%1&quot; (%2)</source>
        <translation>Adapter „%1“ (%2)</translation>
    </message>
    <message>
        <source>adapter &quot;%1&quot;</source>
        <translation>Adapter „%1“</translation>
    </message>
    <message>
        <source>&amp;Device:</source>
        <translation>&amp;Gerät:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Create Kelp Source</source>
        <translation>Kelp-Quellcode &amp;erstellen</translation>
    </message>
    <message>
        <source>&amp;Save Conf File</source>
        <translation>Konfigurationsdatei &amp;speichern</translation>
    </message>
    <message>
        <source>Set &amp;Default All</source>
        <translation>Alle auf Stan&amp;dard setzen</translation>
    </message>
    <message>
        <source>Set Default for &amp;Tab</source>
        <translation>Register&amp;karte auf Standard setzen</translation>
    </message>
    <message>
        <source>&amp;Pending Changes...</source>
        <translation>&amp;Ausstehende Änderungen...</translation>
    </message>
    <message>
        <source>&amp;Go to Page...</source>
        <translation>&amp;Gehe zu Seite...</translation>
    </message>
    <message>
        <source>Set Default All</source>
        <translation>Alle auf Standard setzen</translation>
    </message>
    <message>
        <source>Set Default for Tab %1</source>
        <translation>Registerkarte %1 auf Standard setzen</translation>
    </message>
    <message>
        <source>The save at %1 did not write everything; the settings not saved are still marked.</source>
        <translation>Die Speicherung um %1 hat nicht alles geschrieben; die nicht gespeicherten Einstellungen sind weiterhin markiert.</translation>
    </message>
    <message>
        <source>Saved at %1; every value was already stored.</source>
        <translation>Gespeichert um %1; alle Werte waren bereits gespeichert.</translation>
    </message>
    <message>
        <source>Saved 1 setting at %1.</source>
        <translation>1 Einstellung um %1 gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n settings at %1.</source>
        <translation>
            <numerusform>%n Einstellung um %1 gespeichert.</numerusform>
            <numerusform>%n Einstellungen um %1 gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings have changes that are not saved. Save them before closing, discard them, or cancel and keep working?</source>
        <translation>Einige Einstellungen haben Änderungen, die nicht gespeichert sind. Vor dem Schließen speichern, verwerfen, oder abbrechen und weiterarbeiten?</translation>
    </message>
    <message>
        <source>The property file %1 was not read. %2</source>
        <translation>Die Eigenschaftsdatei %1 wurde nicht gelesen. %2</translation>
    </message>
    <message>
        <source>Some settings have changes that are not saved. Save them before switching the target (the panel then ends), discard them, or cancel and stay?</source>
        <translation>Einige Einstellungen haben Änderungen, die nicht gespeichert sind. Vor dem Wechsel des Ziels speichern (das Programm wird danach beendet), verwerfen, oder abbrechen und beim bisherigen Ziel bleiben?</translation>
    </message>
    <message>
        <source>Error: Cannot set target in .drvTunerProp!</source>
        <translation>Fehler: Das Ziel kann nicht in .drvTunerProp gesetzt werden!</translation>
    </message>
    <message>
        <source>drvTuner target is changed to %1, the app will exit, please re-run it to load %1 configs.</source>
        <translation>Das Ziel von drvTuner wurde auf %1 geändert. Das Programm wird beendet; starten Sie es erneut, um die %1-Konfiguration zu laden.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>These were changed by another program since the panel read them:
%1

Overwrite them with the values shown here? Reload shows the stored values and keeps your changes to everything else. Cancel saves nothing and keeps your changes.</source>
        <translation>Folgendes wurde von einem anderen Programm geändert, seit das Programm es eingelesen hat:
%1

Mit den hier angezeigten Werten überschreiben? „Neu laden“ zeigt die gespeicherten Werte und behält Ihre übrigen Änderungen. „Abbrechen“ speichert nichts und behält Ihre Änderungen.</translation>
    </message>
    <message>
        <source>Reloaded the stored values at %1; nothing was saved.</source>
        <translation>Gespeicherte Werte um %1 neu geladen; es wurde nichts gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>Reloaded the stored values at %1; nothing was saved. %n of your changes gave way to another program&apos;s values.</source>
        <translation>
            <numerusform>Gespeicherte Werte um %1 neu geladen; es wurde nichts gespeichert. %n Ihrer Änderungen wurde durch die Werte eines anderen Programms ersetzt.</numerusform>
            <numerusform>Gespeicherte Werte um %1 neu geladen; es wurde nichts gespeichert. %n Ihrer Änderungen wurden durch die Werte eines anderen Programms ersetzt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>drvTunerClass</name>
    <message>
        <source>drvTuner</source>
        <translation>drvTuner</translation>
    </message>
</context>
<context>
    <name>drvTunerCli</name>
    <message>
        <source>every setting with its value and where it comes from</source>
        <translation>alle Einstellungen mit Wert und Herkunft</translation>
    </message>
    <message>
        <source>values of the named settings</source>
        <translation>Werte der genannten Einstellungen</translation>
    </message>
    <message>
        <source>check and save values</source>
        <translation>Werte prüfen und speichern</translation>
    </message>
    <message>
        <source>restore the description&apos;s defaults and save</source>
        <translation>Standardwerte der Beschreibung wiederherstellen und speichern</translation>
    </message>
    <message>
        <source>write a profile, or a .reg file of the registry values</source>
        <translation>ein Profil schreiben, oder eine .reg-Datei der Registrierungswerte</translation>
    </message>
    <message>
        <source>apply a profile</source>
        <translation>ein Profil anwenden</translation>
    </message>
    <message>
        <source>what applying a profile would change (exit 1: some)</source>
        <translation>was das Anwenden eines Profils ändern würde (Exit-Code 1: Änderungen)</translation>
    </message>
    <message>
        <source>check a description for errors and warnings</source>
        <translation>eine Beschreibung auf Fehler und Warnungen prüfen</translation>
    </message>
    <message>
        <source>write the configuration reader source</source>
        <translation>den Quellcode des Konfigurationslesers schreiben</translation>
    </message>
    <message>
        <source>the saves kept beside the configuration file, newest first; one save in full; put back the values as they were just before save N</source>
        <translation>die neben der Konfigurationsdatei aufbewahrten Speicherungen, neueste zuerst; eine Speicherung vollständig; die Werte wie unmittelbar vor Speicherung N zurücksetzen</translation>
    </message>
    <message>
        <source>set up a computer of the substitute machine store</source>
        <translation>einen Computer des Ersatz-Maschinenspeichers einrichten</translation>
    </message>
    <message>
        <source>Usage: drvTunerCli %1
  %2
Options: see drvTunerCli --help.
</source>
        <translation>Aufruf: drvTunerCli %1
  %2
Optionen: siehe drvTunerCli --help.
</translation>
    </message>
    <message>
        <source>Exit codes: 0 done; 1 bad arguments or values, errors found by check, no setting found by list or get,
or differences found by diff; 2 a write failed, the computer could not be reached, or another program
changed what a save writes since it was read (set, apply and defaults then write nothing unless
--force is given); 3 not run as administrator.
</source>
        <translation>Exit-Codes: 0 erledigt; 1 ungültige Argumente oder Werte, Fehler bei check, keine Einstellung bei list oder get gefunden,
oder Unterschiede bei diff gefunden; 2 ein Schreibvorgang schlug fehl, der Computer war nicht erreichbar, oder ein anderes
Programm hat seit dem Einlesen geändert, was eine Speicherung schreibt (set, apply und defaults schreiben dann nichts,
außer mit --force); 3 nicht als Administrator ausgeführt.
</translation>
    </message>
    <message>
        <source>Reads, checks and changes the driver&apos;s OpenGL settings.</source>
        <translation>Liest, prüft und ändert die OpenGL-Einstellungen des Treibers.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>Die Version des Programms anzeigen.</translation>
    </message>
    <message>
        <source>Write one JSON document to standard output.</source>
        <translation>Ein JSON-Dokument auf die Standardausgabe schreiben.</translation>
    </message>
    <message>
        <source>Show what would be written; write nothing (commands that write).</source>
        <translation>Anzeigen, was geschrieben würde; nichts schreiben (Befehle, die schreiben).</translation>
    </message>
    <message>
        <source>Work on the OpenGL ES target.</source>
        <translation>Mit dem OpenGL-ES-Ziel arbeiten.</translation>
    </message>
    <message>
        <source>A computer to work on; repeat for several. Also -computerName:NAME.</source>
        <translation>Ein Computer, mit dem gearbeitet wird; für mehrere wiederholen. Auch -computerName:NAME.</translation>
    </message>
    <message>
        <source>A file naming the computers to work on, one a line.</source>
        <translation>Eine Datei mit den Computern, mit denen gearbeitet wird, einer pro Zeile.</translation>
    </message>
    <message>
        <source>The display adapter by number or text (default: the primary one).</source>
        <translation>Der Grafikadapter nach Nummer oder Text (Standard: der primäre).</translation>
    </message>
    <message>
        <source>The description file (default: as the panel finds it).</source>
        <translation>Die Beschreibungsdatei (Standard: wie das Einstellungsprogramm sie findet).</translation>
    </message>
    <message>
        <source>list: only settings that differ from their default.</source>
        <translation>list: nur Einstellungen, die vom Standard abweichen.</translation>
    </message>
    <message>
        <source>list, defaults: only this page.</source>
        <translation>list, defaults: nur diese Seite.</translation>
    </message>
    <message>
        <source>apply: unknown names are an error.</source>
        <translation>apply: unbekannte Namen sind ein Fehler.</translation>
    </message>
    <message>
        <source>set, apply, defaults: save even over what another program changed since the values were read.</source>
        <translation>set, apply, defaults: auch dann speichern, wenn ein anderes Programm seit dem Einlesen etwas geändert hat.</translation>
    </message>
    <message>
        <source>list, get: tsv, table or json (default: table on a terminal, else tsv).</source>
        <translation>list, get: tsv, table oder json (Standard: table in einem Terminal, sonst tsv).</translation>
    </message>
    <message>
        <source>export: write a .reg file of the registry values.</source>
        <translation>export: eine .reg-Datei der Registrierungswerte schreiben.</translation>
    </message>
    <message>
        <source>What to do; see Commands below.</source>
        <translation>Was zu tun ist; siehe Befehle unten.</translation>
    </message>
    <message>
        <source>The command&apos;s arguments.</source>
        <translation>Die Argumente des Befehls.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>--format takes tsv, table or json, not &quot;%1&quot;.</source>
        <translation>--format nimmt tsv, table oder json, nicht „%1“.</translation>
    </message>
    <message>
        <source>No command given; see --help.</source>
        <translation>Kein Befehl angegeben; siehe --help.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;; see --help.</source>
        <translation>Unbekannter Befehl „%1“; siehe --help.</translation>
    </message>
    <message>
        <source>--dry-run has no meaning for %1, which writes nothing.</source>
        <translation>--dry-run hat keine Bedeutung für %1, da dieser Befehl nichts schreibt.</translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; works only with the substitute machine store.</source>
        <translation>Der Befehl „%1“ funktioniert nur mit dem Ersatz-Maschinenspeicher.</translation>
    </message>
    <message>
        <source>Only get, list, diff, apply and history work on several computers at once.</source>
        <translation>Nur get, list, diff, apply und history arbeiten mit mehreren Computern gleichzeitig.</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 Fehler</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 Warnung</translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message>
        <source>check takes at most one description file.</source>
        <translation>check nimmt höchstens eine Beschreibungsdatei.</translation>
    </message>
    <message>
        <source>Cannot read the description %1: %2</source>
        <translation>Die Beschreibung %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>internal error: %1</source>
        <translation>interner Fehler: %1</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>interner Fehler</translation>
    </message>
    <message>
        <source>%1: done: %2</source>
        <translation>%1: erledigt: %2</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation>%1: fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>1 computer</source>
        <translation>1 Computer</translation>
    </message>
    <message numerus="yes">
        <source>%n computers</source>
        <translation>
            <numerusform>%n Computer</numerusform>
            <numerusform>%n Computer</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 done, %3 failed</source>
        <translation>%1: %2 erledigt, %3 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unchanged: every value is stored already; nothing was written.</source>
        <translation>Unverändert: alle Werte sind bereits gespeichert; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Error: line %1: %2: the profile chose %3 &quot;%4&quot;, and the description has no such choice: %5.</source>
        <translation>Fehler: Zeile %1: %2: das Profil wählte %3 „%4“, und die Beschreibung hat keine solche Auswahl: %5.</translation>
    </message>
    <message>
        <source>Error: line %1: the description has no setting &quot;%2&quot;.</source>
        <translation>Fehler: Zeile %1: die Beschreibung hat keine Einstellung „%2“.</translation>
    </message>
    <message>
        <source>Warning: line %1: the description has no setting &quot;%2&quot;.</source>
        <translation>Warnung: Zeile %1: die Beschreibung hat keine Einstellung „%2“.</translation>
    </message>
    <message>
        <source>Error: line %1: %2 = &quot;%3&quot;: %4 %5.</source>
        <translation>Fehler: Zeile %1: %2 = „%3“: %4 %5.</translation>
    </message>
    <message>
        <source>%1 takes one profile file.</source>
        <translation>%1 nimmt genau eine Profildatei.</translation>
    </message>
    <message>
        <source>set needs NAME=VALUE for each setting to change.</source>
        <translation>set braucht NAME=WERT für jede zu ändernde Einstellung.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not NAME=VALUE.</source>
        <translation>„%1“ hat nicht die Form NAME=WERT.</translation>
    </message>
    <message>
        <source>%1 (%2) %3; &quot;%4&quot; is refused.</source>
        <translation>%1 (%2) %3; „%4“ wird abgelehnt.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>defaults takes no arguments; use --page NAME for one page.</source>
        <translation>defaults nimmt keine Argumente; verwenden Sie --page NAME für eine Seite.</translation>
    </message>
    <message>
        <source>There is no adapter %1; the computer has %2 (0 to %3).</source>
        <translation>Es gibt keinen Adapter %1; der Computer hat %2 (0 bis %3).</translation>
    </message>
    <message>
        <source>No adapter matches &quot;%1&quot;. Adapters:</source>
        <translation>Kein Adapter passt zu „%1“. Adapter:</translation>
    </message>
    <message>
        <source>Several adapters match &quot;%1&quot;. Adapters:</source>
        <translation>Mehrere Adapter passen zu „%1“. Adapter:</translation>
    </message>
    <message>
        <source>The description %1 does not exist.</source>
        <translation>Die Beschreibung %1 existiert nicht.</translation>
    </message>
    <message>
        <source>the local computer</source>
        <translation>der lokale Computer</translation>
    </message>
    <message>
        <source>Unable to retrieve adapters of %1.</source>
        <translation>Die Grafikadapter von %1 konnten nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>Would write %1 to %2.</source>
        <translation>Würde %1 nach %2 schreiben.</translation>
    </message>
    <message>
        <source>Wrote %1 to %2.</source>
        <translation>%1 nach %2 geschrieben.</translation>
    </message>
    <message>
        <source>Cannot write the profile: %1</source>
        <translation>Das Profil kann nicht geschrieben werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n settings</source>
        <translation>
            <numerusform>%n Einstellung</numerusform>
            <numerusform>%n Einstellungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning: %1 holds &quot;%2&quot;, which is no number the registry can store; it is left out.</source>
        <translation>Warnung: %1 enthält „%2“, keine Zahl, die die Registrierung speichern kann; der Wert wird ausgelassen.</translation>
    </message>
    <message numerus="yes">
        <source>%n registry values</source>
        <translation>
            <numerusform>%n Registrierungswert</numerusform>
            <numerusform>%n Registrierungswerte</numerusform>
        </translation>
    </message>
    <message>
        <source>export takes one file: export FILE, or export --reg FILE.</source>
        <translation>export nimmt genau eine Datei: export DATEI, oder export --reg DATEI.</translation>
    </message>
    <message>
        <source>%1: %2 would change as shown, %3 failed; nothing was written</source>
        <translation>%1: bei %2 würde sich wie gezeigt etwas ändern, %3 fehlgeschlagen; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>drvTunerCli could not be started: %1</source>
        <translation>drvTunerCli konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>exit code %1: %2</source>
        <translation>Exit-Code %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the computer list %1: %2</source>
        <translation>Die Computerliste %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The computer list %1 names no computer.</source>
        <translation>Die Computerliste %1 nennt keinen Computer.</translation>
    </message>
    <message>
        <source>Cannot read the profile %1: %2</source>
        <translation>Das Profil %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot keep the profile from standard input: %1</source>
        <translation>Das Profil von der Standardeingabe kann nicht aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>generate takes at most one folder.</source>
        <translation>generate nimmt höchstens einen Ordner.</translation>
    </message>
    <message>
        <source>Would write %1.h and .cpp into %2/KelpSrc.</source>
        <translation>Würde %1.h und .cpp in %2/KelpSrc schreiben.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Der Ordner %1 kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot write %1.h and .cpp whole into %2/KelpSrc.</source>
        <translation>%1.h und .cpp können nicht vollständig in %2/KelpSrc geschrieben werden.</translation>
    </message>
    <message>
        <source>Wrote %1.h and .cpp into %2/KelpSrc.</source>
        <translation>%1.h und .cpp in %2/KelpSrc geschrieben.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>Did you mean %1?</source>
        <translation>Meinten Sie %1?</translation>
    </message>
    <message>
        <source>Did you mean %1 or %2?</source>
        <translation>Meinten Sie %1 oder %2?</translation>
    </message>
    <message>
        <source>%1  damaged entry %2: %3</source>
        <translation>%1  beschädigter Eintrag %2: %3</translation>
    </message>
    <message>
        <source>History %1</source>
        <translation>Verlauf %1</translation>
    </message>
    <message>
        <source>adapter %1</source>
        <translation>Adapter %1</translation>
    </message>
    <message>
        <source>No save is kept in the history yet.</source>
        <translation>Im Verlauf ist noch keine Speicherung aufbewahrt.</translation>
    </message>
    <message>
        <source>Save %1 (%2)</source>
        <translation>Speicherung %1 (%2)</translation>
    </message>
    <message>
        <source>time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>program: %1</source>
        <translation>Programm: %1</translation>
    </message>
    <message>
        <source>user: %1</source>
        <translation>Benutzer: %1</translation>
    </message>
    <message>
        <source>computer: %1</source>
        <translation>Computer: %1</translation>
    </message>
    <message>
        <source>adapter: %1</source>
        <translation>Adapter: %1</translation>
    </message>
    <message>
        <source>target: %1</source>
        <translation>Ziel: %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>  registry value %1 (type %2): </source>
        <translation>  Registrierungswert %1 (Typ %2): </translation>
    </message>
    <message>
        <source>  file element %1: </source>
        <translation>  Dateielement %1: </translation>
    </message>
    <message>
        <source>history takes no argument, show N or restore N, N a save&apos;s number from 1 (the newest).</source>
        <translation>history nimmt kein Argument, show N oder restore N; N ist die Nummer einer Speicherung ab 1 (die neueste).</translation>
    </message>
    <message numerus="yes">
        <source>The history holds %n saves; there is no save %1.</source>
        <translation>
            <numerusform>Der Verlauf enthält %n Speicherung; es gibt keine Speicherung %1.</numerusform>
            <numerusform>Der Verlauf enthält %n Speicherungen; es gibt keine Speicherung %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>%1 is no file, FIFO or character device to write to. Nothing was written.</source>
        <translation>%1 ist keine Datei, kein FIFO und kein zeichenorientiertes Gerät, in das geschrieben werden kann. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot write standard output: %1.</source>
        <translation>Die Standardausgabe kann nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2. Nothing was written.</source>
        <translation>%1 kann nicht geschrieben werden: %2. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>No page is named &quot;%1&quot;. Pages:</source>
        <translation>Keine Seite heißt „%1“. Seiten:</translation>
    </message>
    <message>
        <source>The profile %1 is for the OpenGL ES target; add --oes.</source>
        <translation>Das Profil %1 ist für das OpenGL-ES-Ziel; fügen Sie --oes hinzu.</translation>
    </message>
    <message>
        <source>The profile %1 is for the OpenGL target; leave out --oes.</source>
        <translation>Das Profil %1 ist für das OpenGL-Ziel; lassen Sie --oes weg.</translation>
    </message>
    <message>
        <source>list takes at most one filter.</source>
        <translation>list nimmt höchstens einen Filter.</translation>
    </message>
    <message>
        <source>get needs the names of the settings.</source>
        <translation>get braucht die Namen der Einstellungen.</translation>
    </message>
    <message>
        <source>Another program changed %1 since this command read them. Nothing was written. Run the command again to start from the stored values, or add --force to overwrite them.</source>
        <translation>Ein anderes Programm hat %1 geändert, seit dieser Befehl sie gelesen hat. Es wurde nichts geschrieben. Führen Sie den Befehl erneut aus, um von den gespeicherten Werten auszugehen, oder fügen Sie --force hinzu, um sie zu überschreiben.</translation>
    </message>
    <message>
        <source>1 registry value</source>
        <translation>1 Registrierungswert</translation>
    </message>
    <message>
        <source>1 element</source>
        <translation>1 Element</translation>
    </message>
    <message numerus="yes">
        <source>%n elements</source>
        <translation>
            <numerusform>%n Element</numerusform>
            <numerusform>%n Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1 under %2.</source>
        <translation>%1 unter %2 gespeichert.</translation>
    </message>
    <message>
        <source>Saved %1 to %2.</source>
        <translation>%1 in %2 gespeichert.</translation>
    </message>
    <message>
        <source>Saved %1 under %2 and %3 to %4.</source>
        <translation>%1 unter %2 und %3 in %4 gespeichert.</translation>
    </message>
    <message>
        <source>Please run drvTunerCli as an administrator: the settings&apos; registry values and files need its rights.</source>
        <translation>Bitte führen Sie drvTunerCli als Administrator aus: die Registrierungswerte und Dateien der Einstellungen erfordern dessen Rechte.</translation>
    </message>
    <message>
        <source>Would write under %1:</source>
        <translation>Würde unter %1 schreiben:</translation>
    </message>
    <message>
        <source>Would write %1 with:</source>
        <translation>Würde %1 schreiben mit:</translation>
    </message>
    <message>
        <source>takes on, off, 1, 0, true or false</source>
        <translation>nimmt on, off, 1, 0, true oder false</translation>
    </message>
    <message>
        <source>takes 1 or 0</source>
        <translation>nimmt 1 oder 0</translation>
    </message>
    <message>
        <source>has no choices</source>
        <translation>hat keine Auswahl</translation>
    </message>
    <message>
        <source>takes one of its choices by label or index: %1</source>
        <translation>nimmt eine ihrer Auswahlen nach Bezeichnung oder Index: %1</translation>
    </message>
    <message>
        <source>takes a whole number from %1 to %2</source>
        <translation>nimmt eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>takes a text that is not empty</source>
        <translation>nimmt einen Text, der nicht leer ist</translation>
    </message>
    <message>
        <source>takes one line of text, without a line break</source>
        <translation>nimmt eine Zeile Text, ohne Zeilenumbruch</translation>
    </message>
    <message>
        <source>cannot hold this text in the configuration file</source>
        <translation>kann diesen Text in der Konfigurationsdatei nicht aufnehmen</translation>
    </message>
    <message>
        <source>is kept in the registry and takes a 32-bit number (decimal, 0x... or a leading 0 for octal)</source>
        <translation>wird in der Registrierung gespeichert und nimmt eine 32-Bit-Zahl (dezimal, 0x... oder mit führender 0 oktal)</translation>
    </message>
    <message>
        <source>has no bit named &quot;%1&quot;; its bits have no names, give a number</source>
        <translation>hat kein Bit namens „%1“; seine Bits haben keine Namen, geben Sie eine Zahl an</translation>
    </message>
    <message>
        <source>has no bit named &quot;%1&quot;; its bits: %2</source>
        <translation>hat kein Bit namens „%1“; seine Bits: %2</translation>
    </message>
    <message>
        <source>takes a number (decimal or 0x...) or +name/-name of its bits</source>
        <translation>nimmt eine Zahl (dezimal oder 0x...) oder +Name/-Name seiner Bits</translation>
    </message>
    <message>
        <source>takes a number (decimal or 0x...)</source>
        <translation>nimmt eine Zahl (dezimal oder 0x...)</translation>
    </message>
    <message>
        <source>has no box for the bits 0x%1 of this number</source>
        <translation>hat kein Kästchen für die Bits 0x%1 dieser Zahl</translation>
    </message>
    <message>
        <source>is disabled in the description</source>
        <translation>ist in der Beschreibung deaktiviert</translation>
    </message>
    <message>
        <source>cannot be set</source>
        <translation>kann nicht gesetzt werden</translation>
    </message>
    <message>
        <source>, registry %1</source>
        <translation>, Registrierung %1</translation>
    </message>
    <message numerus="yes">
        <source>  ... and %n more</source>
        <translation>
            <numerusform>  ... und %n weitere</numerusform>
            <numerusform>  ... und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is ambiguous; it fits:</source>
        <translation>Der Name „%1“ ist mehrdeutig; er passt zu:</translation>
    </message>
    <message>
        <source>No setting is named &quot;%1&quot;.</source>
        <translation>Keine Einstellung heißt „%1“.</translation>
    </message>
    <message>
        <source>Settings with similar names:</source>
        <translation>Einstellungen mit ähnlichen Namen:</translation>
    </message>
    <message>
        <source>PAGE</source>
        <translation>SEITE</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>MANGLED NAME</source>
        <translation>MANGLED NAME</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>WERT</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>HERKUNFT</translation>
    </message>
    <message>
        <source>STORED</source>
        <translation>GESPEICHERT</translation>
    </message>
    <message>
        <source>The store of %1 exists already: %2. Remove it to start over.</source>
        <translation>Der Speicher von %1 existiert bereits: %2. Entfernen Sie ihn, um neu zu beginnen.</translation>
    </message>
    <message>
        <source>Would create %1 in %2 with the adapters:</source>
        <translation>Würde %1 in %2 mit den Adaptern erstellen:</translation>
    </message>
    <message>
        <source>Created %1 in %2 with the adapter keys:</source>
        <translation>%1 in %2 mit den Adapterschlüsseln erstellt:</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Would import %1 under %2 into %3.</source>
        <translation>Würde %1 unter %2 in %3 importieren.</translation>
    </message>
    <message>
        <source>Imported %1 under %2 into %3.</source>
        <translation>%1 unter %2 in %3 importiert.</translation>
    </message>
    <message>
        <source>1 value</source>
        <translation>1 Wert</translation>
    </message>
    <message numerus="yes">
        <source>%n values</source>
        <translation>
            <numerusform>%n Wert</numerusform>
            <numerusform>%n Werte</numerusform>
        </translation>
    </message>
    <message>
        <source>1 key</source>
        <translation>1 Schlüssel</translation>
    </message>
    <message numerus="yes">
        <source>%n keys</source>
        <translation>
            <numerusform>%n Schlüssel</numerusform>
            <numerusform>%n Schlüssel</numerusform>
        </translation>
    </message>
    <message>
        <source>store works on one computer at a time.</source>
        <translation>store arbeitet jeweils mit einem Computer.</translation>
    </message>
    <message>
        <source>Use store init [ADAPTER...], store import FILE.reg or store list.</source>
        <translation>Verwenden Sie store init [ADAPTER...], store import DATEI.reg oder store list.</translation>
    </message>
</context>
<context>
    <name>fileRefusal</name>
    <message>
        <source>A link takes it out of the machine store, so it is neither read nor written.</source>
        <translation>Eine Verknüpfung führt aus dem Maschinenspeicher heraus; die Datei wird daher weder gelesen noch geschrieben.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
</context>
<context>
    <name>goToPageDialog</name>
    <message>
        <source>Go to Page</source>
        <translation>Gehe zu Seite</translation>
    </message>
    <message>
        <source>Page name</source>
        <translation>Seitenname</translation>
    </message>
    <message>
        <source>&amp;Page:</source>
        <translation>&amp;Seite:</translation>
    </message>
    <message>
        <source>No page name holds &quot;%1&quot;.</source>
        <translation>Kein Seitenname enthält „%1“.</translation>
    </message>
</context>
<context>
    <name>historyEntry</name>
    <message>
        <source>&quot;%1&quot; is missing or not a text</source>
        <translation>„%1“ fehlt oder ist kein Text</translation>
    </message>
    <message>
        <source>&quot;where&quot; is neither registry nor file</source>
        <translation>„where“ ist weder registry noch file</translation>
    </message>
    <message>
        <source>not a history entry of format %1</source>
        <translation>kein Verlaufseintrag im Format %1</translation>
    </message>
    <message>
        <source>&quot;time&quot; is not a time</source>
        <translation>„time“ ist keine Zeitangabe</translation>
    </message>
    <message>
        <source>&quot;changes&quot; is missing or not a list</source>
        <translation>„changes“ fehlt oder ist keine Liste</translation>
    </message>
    <message>
        <source>a change is not an object</source>
        <translation>eine Änderung ist kein Objekt</translation>
    </message>
</context>
<context>
    <name>historyRestore</name>
    <message>
        <source>The history holds no save.</source>
        <translation>Der Verlauf enthält keine Speicherung.</translation>
    </message>
    <message>
        <source>The history holds saves 1 to %1; there is no save %2.</source>
        <translation>Der Verlauf enthält die Speicherungen 1 bis %1; es gibt keine Speicherung %2.</translation>
    </message>
    <message>
        <source>Save %1 (%2) is damaged, so the values before save %3 are not known: %4.</source>
        <translation>Speicherung %1 (%2) ist beschädigt, daher sind die Werte vor Speicherung %3 nicht bekannt: %4.</translation>
    </message>
</context>
<context>
    <name>historyStore</name>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>the folder beside the configuration file cannot be reached</source>
        <translation>der Ordner neben der Konfigurationsdatei ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>der Ordner %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 wurde nicht geschrieben: %2</translation>
    </message>
</context>
<context>
    <name>historyWindow</name>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>History of Saves</source>
        <translation>Verlauf der Speicherungen</translation>
    </message>
    <message>
        <source>No save is kept in %1 yet.</source>
        <translation>In %1 ist noch keine Speicherung aufbewahrt.</translation>
    </message>
    <message numerus="yes">
        <source>The last %n save(s), newest first, kept in %1:</source>
        <translation>
            <numerusform>Die letzte Speicherung, aufbewahrt in %1:</numerusform>
            <numerusform>Die letzten %n Speicherungen, neueste zuerst, aufbewahrt in %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Zeit (UTC)</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>Geänderte Einstellungen</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Stored before → after</source>
        <translation>Gespeichert vorher → nachher</translation>
    </message>
    <message>
        <source>damaged entry %1: %2</source>
        <translation>beschädigter Eintrag %1: %2</translation>
    </message>
    <message>
        <source>&amp;Restore the state before this save</source>
        <translation>Stand vor dieser Speicherung &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>registry value %1</source>
        <translation>Registrierungswert %1</translation>
    </message>
    <message>
        <source>file element %1</source>
        <translation>Dateielement %1</translation>
    </message>
    <message>
        <source>Restore the state before save %1</source>
        <translation>Stand vor Speicherung %1 wiederherstellen</translation>
    </message>
    <message>
        <source>These values of the history were not taken, since the description has no such setting or the setting does not take the value:
</source>
        <translation>Diese Werte des Verlaufs wurden nicht übernommen, da die Beschreibung keine solche Einstellung hat oder die Einstellung den Wert nicht annimmt:
</translation>
    </message>
</context>
<context>
    <name>messageBoxDialog</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>pageTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Nach links blättern</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Nach rechts blättern</translation>
    </message>
</context>
<context>
    <name>panelTitle</name>
    <message>
        <source>local</source>
        <translation>lokal</translation>
    </message>
</context>
<context>
    <name>pendingChanges</name>
    <message>
        <source>not stored</source>
        <translation>nicht gespeichert</translation>
    </message>
    <message>
        <source>not a valid value</source>
        <translation>kein gültiger Wert</translation>
    </message>
</context>
<context>
    <name>pendingChangesDialog</name>
    <message>
        <source>Pending Changes</source>
        <translation>Ausstehende Änderungen</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Stored value</source>
        <translation>Gespeicherter Wert</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Neuer Wert</translation>
    </message>
    <message>
        <source>Nothing would be written: every value is as stored.</source>
        <translation>Es würde nichts geschrieben: alle Werte sind wie gespeichert.</translation>
    </message>
    <message>
        <source>Nothing was edited, so &quot;Save Conf File&quot; is not available; once it is, it also writes %1:</source>
        <translation>Es wurde nichts bearbeitet, daher ist „Konfigurationsdatei speichern“ nicht verfügbar; sobald es verfügbar ist, schreibt es auch %1:</translation>
    </message>
    <message>
        <source>&quot;Save Conf File&quot; would write %1 now:</source>
        <translation>„Konfigurationsdatei speichern“ würde jetzt %1 schreiben:</translation>
    </message>
    <message>
        <source>this value</source>
        <translation>diesen Wert</translation>
    </message>
    <message numerus="yes">
        <source>these %n values</source>
        <translation>
            <numerusform>diesen %n Wert</numerusform>
            <numerusform>diese %n Werte</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Puts the setting back to its stored value</source>
        <translation>Setzt die Einstellung auf ihren gespeicherten Wert zurück</translation>
    </message>
</context>
<context>
    <name>profileReader</name>
    <message>
        <source>a profile has no document type declaration</source>
        <translation>ein Profil hat keine Dokumenttyp-Deklaration</translation>
    </message>
    <message>
        <source>the file holds no profile</source>
        <translation>die Datei enthält kein Profil</translation>
    </message>
    <message>
        <source>not a profile: the root element is %1, not %2</source>
        <translation>kein Profil: das Wurzelelement ist %1, nicht %2</translation>
    </message>
    <message>
        <source>profile version &quot;%1&quot; is not known; this program reads version %2</source>
        <translation>Profilversion „%1“ ist unbekannt; dieses Programm liest Version %2</translation>
    </message>
    <message>
        <source>unknown target &quot;%1&quot;; expected &quot;%2&quot; or &quot;%3&quot;</source>
        <translation>unbekanntes Ziel „%1“; erwartet „%2“ oder „%3“</translation>
    </message>
    <message>
        <source>unknown element %1</source>
        <translation>unbekanntes Element %1</translation>
    </message>
    <message>
        <source>a Setting without MangledName</source>
        <translation>ein Setting ohne MangledName</translation>
    </message>
    <message>
        <source>the Setting %1 has no Value</source>
        <translation>das Setting %1 hat keinen Value</translation>
    </message>
    <message>
        <source>the Setting %1 is given twice; first on line %2</source>
        <translation>das Setting %1 ist doppelt angegeben; zuerst in Zeile %2</translation>
    </message>
    <message>
        <source>the Setting %1 must be empty</source>
        <translation>das Setting %1 muss leer sein</translation>
    </message>
    <message>
        <source>a tag holds more than %1 attributes</source>
        <translation>ein Tag enthält mehr als %1 Attribute</translation>
    </message>
</context>
<context>
    <name>profileWriter</name>
    <message>
        <source>a setting without MangledName cannot be written to a profile</source>
        <translation>eine Einstellung ohne MangledName kann nicht in ein Profil geschrieben werden</translation>
    </message>
    <message>
        <source>the setting %1 is given twice</source>
        <translation>die Einstellung %1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>the setting %1 holds characters a profile cannot carry</source>
        <translation>die Einstellung %1 enthält Zeichen, die ein Profil nicht aufnehmen kann</translation>
    </message>
</context>
<context>
    <name>recordedSave</name>
    <message>
        <source>The save was made, but the history of saves could not keep it: %1.</source>
        <translation>Die Speicherung wurde vorgenommen, aber der Verlauf der Speicherungen konnte sie nicht aufbewahren: %1.</translation>
    </message>
</context>
<context>
    <name>registryFileReader</name>
    <message>
        <source>the UTF-16 text holds half of a surrogate pair</source>
        <translation>der UTF-16-Text enthält die Hälfte eines Ersatzzeichenpaars</translation>
    </message>
    <message>
        <source>the UTF-16 file has an odd number of bytes: it ends inside a character</source>
        <translation>die UTF-16-Datei hat eine ungerade Anzahl Bytes: sie endet innerhalb eines Zeichens</translation>
    </message>
    <message>
        <source>the text is not UTF-8 although the file starts with a UTF-8 byte order mark</source>
        <translation>der Text ist kein UTF-8, obwohl die Datei mit einer UTF-8-Bytereihenfolgemarkierung beginnt</translation>
    </message>
    <message>
        <source>not a registry file: the first line must be &quot;Windows Registry Editor Version 5.00&quot; or &quot;REGEDIT4&quot;</source>
        <translation>keine Registrierungsdatei: die erste Zeile muss „Windows Registry Editor Version 5.00“ oder „REGEDIT4“ lauten</translation>
    </message>
    <message>
        <source>the file ends inside a value continued with a backslash, or a blank line follows it</source>
        <translation>die Datei endet innerhalb eines mit Backslash fortgesetzten Werts, oder ihm folgt eine Leerzeile</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>not a key, a value or a comment</source>
        <translation>weder Schlüssel noch Wert noch Kommentar</translation>
    </message>
    <message>
        <source>a key line must end with ]</source>
        <translation>eine Schlüsselzeile muss mit ] enden</translation>
    </message>
    <message>
        <source>deleting keys is not supported</source>
        <translation>das Löschen von Schlüsseln wird nicht unterstützt</translation>
    </message>
    <message>
        <source>only keys under HKEY_LOCAL_MACHINE can be read, not %1</source>
        <translation>nur Schlüssel unter HKEY_LOCAL_MACHINE können gelesen werden, nicht %1</translation>
    </message>
    <message>
        <source>the key path is empty or has an empty part</source>
        <translation>der Schlüsselpfad ist leer oder hat einen leeren Teil</translation>
    </message>
    <message>
        <source>the key path holds the control character U+%1</source>
        <translation>der Schlüsselpfad enthält das Steuerzeichen U+%1</translation>
    </message>
    <message>
        <source>a value before the first key</source>
        <translation>ein Wert vor dem ersten Schlüssel</translation>
    </message>
    <message>
        <source>= expected after the value name</source>
        <translation>= nach dem Wertnamen erwartet</translation>
    </message>
    <message>
        <source>only \\ and \&quot; may follow a backslash in quotes</source>
        <translation>in Anführungszeichen dürfen nur \\ und \&quot; auf einen Backslash folgen</translation>
    </message>
    <message>
        <source>a quoted text is not closed</source>
        <translation>ein Text in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>deleting values is not supported</source>
        <translation>das Löschen von Werten wird nicht unterstützt</translation>
    </message>
    <message>
        <source>text after the closing quote</source>
        <translation>Text nach dem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <source>dword: needs 1 to 8 hexadecimal digits</source>
        <translation>dword: braucht 1 bis 8 Hexadezimalziffern</translation>
    </message>
    <message>
        <source>hex( needs a hexadecimal type number and ):</source>
        <translation>hex( braucht eine hexadezimale Typnummer und ):</translation>
    </message>
    <message>
        <source>unknown value data: %1</source>
        <translation>unbekannte Wertdaten: %1</translation>
    </message>
    <message>
        <source>bytes are hexadecimal pairs separated by commas, not &quot;%1&quot;</source>
        <translation>Bytes sind durch Kommas getrennte Hexadezimalpaare, nicht „%1“</translation>
    </message>
</context>
<context>
    <name>runPanel</name>
    <message>
        <source>Please run application as an administrator.</source>
        <translation>Bitte führen Sie das Programm als Administrator aus.</translation>
    </message>
</context>
<context>
    <name>saveResult</name>
    <message>
        <source>Error: A registry value holds a 32-bit number, and these settings kept in the registry hold none: %1. Nothing was saved.</source>
        <translation>Fehler: Ein Registrierungswert enthält eine 32-Bit-Zahl, und diese in der Registrierung gespeicherten Einstellungen enthalten keine: %1. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Error: Cannot write %1! Nothing was saved.</source>
        <translation>Fehler: %1 kann nicht geschrieben werden! Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Error: Cannot write %1! %2 Nothing was saved.</source>
        <translation>Fehler: %1 kann nicht geschrieben werden! %2 Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Error: Cannot write %1! The file was left as it was.</source>
        <translation>Fehler: %1 kann nicht geschrieben werden! Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>Error: Cannot write %1! The file was not created.</source>
        <translation>Fehler: %1 kann nicht geschrieben werden! Die Datei wurde nicht erstellt.</translation>
    </message>
    <message>
        <source>Error: These settings cannot be stored in %1 and were not saved: %2</source>
        <translation>Fehler: Diese Einstellungen können nicht in %1 gespeichert werden und wurden nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>Error: These settings cannot be stored in %1 and were not saved; the file keeps their previous values as they were: %2</source>
        <translation>Fehler: Diese Einstellungen können nicht in %1 gespeichert werden und wurden nicht gespeichert; die Datei behält ihre bisherigen Werte unverändert: %2</translation>
    </message>
    <message>
        <source>Error: These settings were not saved in the registry: %1</source>
        <translation>Fehler: Diese Einstellungen wurden nicht in der Registrierung gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>searchBar</name>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Find a setting</source>
        <translation>Einstellung suchen</translation>
    </message>
    <message>
        <source>Finds settings by name, registry value, tool tip, choice, group or page; Enter goes to the next one, Escape clears the search</source>
        <translation>Findet Einstellungen nach Name, Registrierungswert, QuickInfo, Auswahl, Gruppe oder Seite; Eingabe springt zum nächsten Treffer, Esc löscht die Suche</translation>
    </message>
    <message>
        <source>&amp;Changed only</source>
        <translation>&amp;Nur geänderte</translation>
    </message>
    <message>
        <source>Shows only settings whose value differs from the default</source>
        <translation>Zeigt nur Einstellungen, deren Wert vom Standard abweicht</translation>
    </message>
    <message>
        <source>%1 of %2 settings on %3 pages</source>
        <translation>%1 von %2 Einstellungen auf %3 Seiten</translation>
    </message>
    <message>
        <source>No setting matches</source>
        <translation>Keine Einstellung passt</translation>
    </message>
    <message>
        <source>1 setting</source>
        <translation>1 Einstellung</translation>
    </message>
    <message numerus="yes">
        <source>%n settings</source>
        <translation>
            <numerusform>%n Einstellung</numerusform>
            <numerusform>%n Einstellungen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>settingPlace</name>
    <message>
        <source>Registry: %1 (%2) of %3</source>
        <translation>Registrierung: %1 (%2) von %3</translation>
    </message>
    <message>
        <source>File: element %1 of %2</source>
        <translation>Datei: Element %1 von %2</translation>
    </message>
    <message>
        <source>Value from the registry</source>
        <translation>Wert aus der Registrierung</translation>
    </message>
    <message>
        <source>Value from the configuration file</source>
        <translation>Wert aus der Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Value from the default</source>
        <translation>Wert aus dem Standard</translation>
    </message>
    <message>
        <source>Value changed here, not saved yet</source>
        <translation>Wert hier geändert, noch nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>settingsLoader</name>
    <message>
        <source>The registry could not be read: another program holds it locked. Settings kept in the registry show the configuration file&apos;s value or their default, and a save leaves their registry values as they are unless you change them.</source>
        <translation>Die Registrierung konnte nicht gelesen werden: ein anderes Programm hält sie gesperrt. In der Registrierung gespeicherte Einstellungen zeigen den Wert der Konfigurationsdatei oder ihren Standard, und eine Speicherung lässt ihre Registrierungswerte unverändert, solange Sie sie nicht ändern.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>The description file %1 was not read. %2</source>
        <translation>Die Beschreibungsdatei %1 wurde nicht gelesen. %2</translation>
    </message>
    <message>
        <source>The description file %1 is not well-formed and could not be read whole. %2 Only the pages and settings before the damage are shown.</source>
        <translation>Die Beschreibungsdatei %1 ist nicht wohlgeformt und konnte nicht vollständig gelesen werden. %2 Nur die Seiten und Einstellungen vor der Beschädigung werden angezeigt.</translation>
    </message>
    <message>
        <source>The configuration file %1 was not read. %2</source>
        <translation>Die Konfigurationsdatei %1 wurde nicht gelesen. %2</translation>
    </message>
    <message>
        <source>The configuration file %1 is not well-formed and could not be read whole. %2 Settings after the damage show their registry value or default. The first save keeps a copy of the old file as %1.bak.</source>
        <translation>Die Konfigurationsdatei %1 ist nicht wohlgeformt und konnte nicht vollständig gelesen werden. %2 Einstellungen nach der Beschädigung zeigen ihren Registrierungswert oder Standard. Die erste Speicherung bewahrt eine Kopie der alten Datei als %1.bak auf.</translation>
    </message>
    <message>
        <source>The registry file %1 was not read. %2</source>
        <translation>Die Registrierungsdatei %1 wurde nicht gelesen. %2</translation>
    </message>
</context>
<context>
    <name>settingsUndo</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
</context>
<context>
    <name>storeChanges</name>
    <message>
        <source>the configuration file %1</source>
        <translation>die Konfigurationsdatei %1</translation>
    </message>
    <message>
        <source>the element %1 (%2) of the configuration file</source>
        <translation>das Element %1 (%2) der Konfigurationsdatei</translation>
    </message>
    <message>
        <source>the registry value %1 (%2)</source>
        <translation>den Registrierungswert %1 (%2)</translation>
    </message>
</context>
<context>
    <name>storeSeeding</name>
    <message>
        <source>%1 leads out of the store %2 through a link. Nothing was written.</source>
        <translation>%1 führt über eine Verknüpfung aus dem Speicher %2 heraus. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no computer of the store.</source>
        <translation>„%1“ nennt keinen Computer des Speichers.</translation>
    </message>
    <message>
        <source>The store of %1 exists already: %2. Remove it to start over.</source>
        <translation>Der Speicher von %1 existiert bereits: %2. Entfernen Sie ihn, um neu zu beginnen.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Der Ordner %1 kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Cannot create the registry %1.</source>
        <translation>Die Registrierung %1 kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The store has no computer %1; run store init first.</source>
        <translation>Der Speicher hat keinen Computer %1; führen Sie zuerst store init aus.</translation>
    </message>
    <message>
        <source>%1 is not a regular file. Nothing was written.</source>
        <translation>%1 ist keine reguläre Datei. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot write the registry %1; nothing was imported.</source>
        <translation>Die Registrierung %1 kann nicht geschrieben werden; es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>unreachableComputer</name>
    <message>
        <source>The computer %1 could not be reached: neither its registry with its display adapters nor its folder %2 answered. The panel shows the description&apos;s defaults, not the values of %1, and a save will fail.</source>
        <translation>Der Computer %1 war nicht erreichbar: weder seine Registrierung mit den Grafikadaptern noch sein Ordner %2 hat geantwortet. Das Programm zeigt die Standardwerte der Beschreibung, nicht die Werte von %1, und eine Speicherung wird fehlschlagen.</translation>
    </message>
    <message>
        <source>The registry of %1 could not be reached, or it lists no display adapter. Settings stored in the registry show their defaults, not the values of %1, and saving them will fail; the other settings come from its configuration file.</source>
        <translation>Die Registrierung von %1 war nicht erreichbar, oder sie nennt keinen Grafikadapter. In der Registrierung gespeicherte Einstellungen zeigen ihren Standard, nicht die Werte von %1, und ihre Speicherung wird fehlschlagen; die übrigen Einstellungen stammen aus seiner Konfigurationsdatei.</translation>
    </message>
    <message>
        <source>The folder %2 of %1 could not be reached. Settings stored in the configuration file show their defaults, not the values of %1, and saving them will fail; the registry settings come from %1.</source>
        <translation>Der Ordner %2 von %1 war nicht erreichbar. In der Konfigurationsdatei gespeicherte Einstellungen zeigen ihren Standard, nicht die Werte von %1, und ihre Speicherung wird fehlschlagen; die Registrierungseinstellungen stammen von %1.</translation>
    </message>
</context>
<context>
    <name>unshownValues</name>
    <message>
        <source>%1: stored &quot;%2&quot;, shown %3</source>
        <translation>%1: gespeichert „%2“, angezeigt %3</translation>
    </message>
    <message>
        <source>These settings hold stored values the panel cannot show. Each stored value is kept as it is until you set that setting:
</source>
        <translation>Diese Einstellungen enthalten gespeicherte Werte, die das Programm nicht anzeigen kann. Jeder gespeicherte Wert bleibt erhalten, bis Sie die Einstellung setzen:
</translation>
    </message>
</context>
<context>
    <name>valueWording</name>
    <message>
        <source>checked</source>
        <translation>aktiviert</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht aktiviert</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>kein Eintrag</translation>
    </message>
    <message>
        <source>no bit set</source>
        <translation>kein Bit gesetzt</translation>
    </message>
</context>
<context>
    <name>viewState</name>
    <message numerus="yes">
        <source>%n setting(s) differ from the default</source>
        <translation>
            <numerusform>%n Einstellung weicht vom Standard ab</numerusform>
            <numerusform>%n Einstellungen weichen vom Standard ab</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) edited since the last load or save</source>
        <translation>
            <numerusform>%n Einstellung seit dem letzten Laden oder Speichern bearbeitet</numerusform>
            <numerusform>%n Einstellungen seit dem letzten Laden oder Speichern bearbeitet</numerusform>
        </translation>
    </message>
    <message>
        <source>the selected adapter</source>
        <translation>der ausgewählte Adapter</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Standard: %1</translation>
    </message>
</context>
</TS>
