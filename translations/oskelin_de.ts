<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Compare</name>
    <message>
        <source>Skill slots</source>
        <extracomment>More than one of a hero&apos;s skill slots: &quot;Skill slots 1, 2 and 4&quot;</extracomment>
        <translation>Fähigkeitsplätze</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>The last two of a list of slot numbers: &quot;1, 2 and 4&quot;</extracomment>
        <translation> und </translation>
    </message>
    <message>
        <source>Kingdom</source>
        <translation>Königreich</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Rohstoffe</translation>
    </message>
    <message>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Skill %1</source>
        <extracomment>A skill of a hero; %1 is the skill</extracomment>
        <translation>Fähigkeit %1</translation>
    </message>
    <message>
        <source>in no slot</source>
        <extracomment>A skill that stands in none of a hero&apos;s slots</extracomment>
        <translation>in keinem Platz</translation>
    </message>
    <message>
        <source>Castle %1</source>
        <extracomment>A castle without a name; %1 is its number</extracomment>
        <translation>Burg %1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>The player a difference belongs to; %1 is the player&apos;s number</extracomment>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A file&apos;s size; %1 is the number of bytes</extracomment>
        <translation>%1 Bytes</translation>
    </message>
</context>
<context>
    <name>EditorMessages</name>
    <message>
        <source>Skill Slot %1 Error - %2</source>
        <extracomment>A skill row&apos;s fault: %1 is the slot&apos;s number, %2 the fault</extracomment>
        <translation>Fehler in Fähigkeitsplatz %1 - %2</translation>
    </message>
    <message>
        <source>%1 Value Out of Range (%2 - %3)</source>
        <translation>%1: Wert außerhalb des Bereichs (%2 - %3)</translation>
    </message>
    <message>
        <source>Level Is Not a Number</source>
        <translation>Stufe ist keine Zahl</translation>
    </message>
    <message>
        <source>Level Out of Range (0 - %1)</source>
        <translation>Stufe außerhalb des Bereichs (0 - %1)</translation>
    </message>
    <message>
        <source>%1 Is Also in Skill Slot %2</source>
        <translation>%1 steht auch in Fähigkeitsplatz %2</translation>
    </message>
    <message>
        <source>%1 Value Is Not a Number</source>
        <translation>%1: Wert ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 Value Out of Range (0 - %2)</source>
        <translation>%1: Wert außerhalb des Bereichs (0 - %2)</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>the castle&apos;s record</source>
        <translation>Der Datensatz der Burg</translation>
    </message>
    <message>
        <source>the hero&apos;s record</source>
        <translation>Der Datensatz des Helden</translation>
    </message>
    <message>
        <source>the player&apos;s resources</source>
        <translation>Die Rohstoffe des Spielers</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot check %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1 to %2: it lies beyond the end of the file</source>
        <extracomment>%1 is what would be written (&quot;the castle&apos;s record&quot;), %2 the file&apos;s path</extracomment>
        <translation>%1 kann nicht in %2 geschrieben werden: Die Stelle liegt hinter dem Dateiende</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is read-only</source>
        <translation>%1 kann nicht geschrieben werden: Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>HeroTabs</name>
    <message>
        <source>Attack Skill:</source>
        <translation>Angriff:</translation>
    </message>
    <message>
        <source>Defense Skill:</source>
        <translation>Verteidigung:</translation>
    </message>
    <message>
        <source>Spell Power:</source>
        <translation>Zauberkraft:</translation>
    </message>
    <message>
        <source>Knowledge:</source>
        <translation>Wissen:</translation>
    </message>
    <message>
        <source>Experience Points:</source>
        <translation>Erfahrungspunkte:</translation>
    </message>
    <message>
        <source>Spell Points:</source>
        <translation>Zauberpunkte:</translation>
    </message>
    <message>
        <source>MAX</source>
        <extracomment>Button that fills in the largest value</extracomment>
        <translation>MAX</translation>
    </message>
    <message>
        <source>%1 MAX</source>
        <extracomment>The accessible name of a row&apos;s MAX button; %1 is the row&apos;s label</extracomment>
        <translation>%1: MAX</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <extracomment>A row&apos;s label on the Skills, Troops and Artifacts tabs; %1 is the slot&apos;s number</extracomment>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Heading over the skill level boxes</extracomment>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>%1 level</source>
        <extracomment>The accessible name of a skill row&apos;s level box; %1 is the row&apos;s label (&quot;Slot 1&quot;)</extracomment>
        <translation>%1: Stufe</translation>
    </message>
    <message>
        <source>1 = Basic
2 = Advanced
3 = Expert</source>
        <extracomment>The legend of the skill level numbers, one per line</extracomment>
        <translation>1 = Grundstufe
2 = Fortgeschritten
3 = Experte</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Heading over the troop creature boxes</extracomment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Heading over the troop amount boxes</extracomment>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <extracomment>The accessible name of a troop row&apos;s amount box; %1 is the row&apos;s label (&quot;Slot 1&quot;)</extracomment>
        <translation>%1: Anzahl</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>%1 forgotten</source>
        <extracomment>A spell a hero lost in an Update; %1 is the spell (&quot;Spell: Bless forgotten&quot;)</extracomment>
        <translation>%1 vergessen</translation>
    </message>
    <message>
        <source>%1 learned</source>
        <extracomment>A spell a hero gained in an Update; %1 is the spell (&quot;Spell: Bless learned&quot;)</extracomment>
        <translation>%1 gelernt</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>A building a castle lost in an Update; %1 is the building (&quot;Building: Tavern removed&quot;)</extracomment>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>%1 built</source>
        <extracomment>A building a castle gained in an Update; %1 is the building (&quot;Building: Tavern built&quot;)</extracomment>
        <translation>%1 gebaut</translation>
    </message>
    <message>
        <source>%1 word</source>
        <extracomment>The whole dwelling word of a castle, shown in hex; %1 is &quot;Dwelling&quot;</extracomment>
        <translation>%1 (Wort)</translation>
    </message>
    <message>
        <source>Offset %1</source>
        <extracomment>Bytes of a record that no named field covers; %1 is their offset in the file</extracomment>
        <translation>Offset %1</translation>
    </message>
</context>
<context>
    <name>Outline</name>
    <message>
        <source>Unknown</source>
        <extracomment>A hero&apos;s class that the file does not name</extracomment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Player  %1 - %2</source>
        <extracomment>A player&apos;s line in the outline: %1 is the player&apos;s number, %2 the kingdom&apos;s name</extracomment>
        <translation>Spieler  %1 - %2</translation>
    </message>
    <message>
        <source>Heroes</source>
        <translation>Helden</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Burgen</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Rohstoffe</translation>
    </message>
</context>
<context>
    <name>RecordField</name>
    <message>
        <source>Owner</source>
        <translation>Besitzer</translation>
    </message>
    <message>
        <source>Castle type</source>
        <translation>Burgtyp</translation>
    </message>
    <message>
        <source>Garrison slot</source>
        <translation>Garnisonsplatz</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <source>Dwelling</source>
        <translation>Behausung</translation>
    </message>
    <message>
        <source>Mage guild level</source>
        <translation>Stufe der Magiergilde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Spell Points</source>
        <translation>Zauberpunkte</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Erfahrung</translation>
    </message>
    <message>
        <source>Experience Points</source>
        <translation>Erfahrungspunkte</translation>
    </message>
    <message>
        <source>Attack Skill</source>
        <translation>Angriff</translation>
    </message>
    <message>
        <source>Defense Skill</source>
        <translation>Verteidigung</translation>
    </message>
    <message>
        <source>Spell Power</source>
        <translation>Zauberkraft</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Troop slot</source>
        <translation>Truppenplatz</translation>
    </message>
    <message>
        <source>Skill slot</source>
        <translation>Fähigkeitsplatz</translation>
    </message>
    <message>
        <source>Skill count</source>
        <translation>Anzahl der Fähigkeiten</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Zauber</translation>
    </message>
    <message>
        <source>Artifact slot</source>
        <translation>Artefaktplatz</translation>
    </message>
    <message>
        <source>Lumber</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Quecksilber</translation>
    </message>
    <message>
        <source>Ore</source>
        <translation>Erz</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Schwefel</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Kristall</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Edelsteine</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>Edelsteine</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Hero count</source>
        <translation>Anzahl der Helden</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Held</translation>
    </message>
</context>
<context>
    <name>ShownValues</name>
    <message>
        <source>None</source>
        <extracomment>What a box or a line shows for an empty creature, artifact or skill slot
----------
What a box shows for an empty creature, artifact or skill slot</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A castle&apos;s owner; %1 is the player&apos;s number</extracomment>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>not built</source>
        <extracomment>A castle&apos;s building or dwelling</extracomment>
        <translation>nicht gebaut</translation>
    </message>
    <message>
        <source>built</source>
        <extracomment>A castle&apos;s building or dwelling</extracomment>
        <translation>gebaut</translation>
    </message>
    <message>
        <source>upgraded</source>
        <translation>ausgebaut</translation>
    </message>
    <message>
        <source>upgraded twice</source>
        <translation>zweimal ausgebaut</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>An empty list of a castle&apos;s buildings or dwellings</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>known</source>
        <extracomment>A hero&apos;s spell</extracomment>
        <translation>bekannt</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Troop %1</source>
        <extracomment>A castle&apos;s dwelling in a list; %1 is its number</extracomment>
        <translation>Truppe %1</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>Current File: </source>
        <translation>Datei: </translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (schreibgeschützt)</translation>
    </message>
    <message>
        <source>Current Player: </source>
        <translation>Spieler: </translation>
    </message>
    <message>
        <source>The record lies beyond the end of the file. Nothing was written.</source>
        <translation>Der Datensatz liegt hinter dem Dateiende. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is read-only. Nothing was written.</source>
        <translation>%1 kann nicht geschrieben werden: Die Datei ist schreibgeschützt. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 is no longer there: another program has removed or renamed it since it was opened. %2</source>
        <translation>%1 ist nicht mehr da: Ein anderes Programm hat die Datei seit dem Öffnen entfernt oder umbenannt. %2</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Open it again from where it is now.</source>
        <translation>Öffnen Sie die Datei erneut dort, wo sie jetzt liegt.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since this editor read it: the game or another program has written to it or replaced it.

Write Anyway writes the values shown here over it; Cancel writes nothing.</source>
        <translation>%1 wurde auf dem Datenträger geändert, seit dieser Editor die Datei gelesen hat: Das Spiel oder ein anderes Programm hat hineingeschrieben oder sie ersetzt.

„Trotzdem schreiben“ schreibt die hier gezeigten Werte darüber; „Abbrechen“ schreibt nichts.</translation>
    </message>
    <message>
        <source>Write Anyway</source>
        <translation>Trotzdem schreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 has changed on disk where %2 would write, since this program wrote there: the game or another program has written to it.

Write Anyway writes over it; Cancel writes nothing.</source>
        <translation>%1 wurde auf dem Datenträger dort geändert, wo „%2“ schreiben würde, seit dieses Programm dort geschrieben hat: Das Spiel oder ein anderes Programm hat hineingeschrieben.

„Trotzdem schreiben“ schreibt darüber; „Abbrechen“ schreibt nichts.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since the list of players was made. It has been read again and the list rebuilt: choose the line once more.</source>
        <translation>%1 wurde auf dem Datenträger geändert, seit die Spielerliste erstellt wurde. Die Datei wurde neu gelesen und die Liste neu aufgebaut: Wählen Sie die Zeile noch einmal.</translation>
    </message>
    <message>
        <source>

The Update was only partly written: some of its values are in the file and the others are not.</source>
        <translation>

Die Änderung wurde nur teilweise geschrieben: Einige ihrer Werte stehen in der Datei, die anderen nicht.</translation>
    </message>
    <message>
        <source>

Nothing was written.</source>
        <translation>

Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Current File: None</source>
        <translation>Datei: keine</translation>
    </message>
</context>
<context>
    <name>TroopRule</name>
    <message>
        <source>No Troop Type</source>
        <translation>Kein Truppentyp</translation>
    </message>
    <message>
        <source>No Troop Amount</source>
        <translation>Keine Truppenanzahl</translation>
    </message>
    <message>
        <source>Unknown Troop Type</source>
        <translation>Unbekannter Truppentyp</translation>
    </message>
    <message>
        <source>Slot %1 Error - %2</source>
        <extracomment>A troop row&apos;s fault: %1 is the slot&apos;s number, %2 the fault (&quot;No Troop Type&quot;)</extracomment>
        <translation>Fehler in Platz %1 - %2</translation>
    </message>
    <message>
        <source>Amount Is Not A Number</source>
        <translation>Anzahl ist keine Zahl</translation>
    </message>
    <message>
        <source>Amount Must Be From -32768 To 32767</source>
        <translation>Anzahl muss von -32768 bis 32767 reichen</translation>
    </message>
    <message>
        <source>Amount Is Not a Number</source>
        <translation>Anzahl ist keine Zahl</translation>
    </message>
    <message>
        <source>Amount Out of Range (-32768 - 32767)</source>
        <translation>Anzahl außerhalb des Bereichs (-32768 - 32767)</translation>
    </message>
</context>
<context>
    <name>oskelin::CastleEditor</name>
    <message>
        <source>Mage Level Error - Enter A Number From 0 To 255</source>
        <translation>Fehler bei der Gildenstufe - Zahl von 0 bis 255 eingeben</translation>
    </message>
    <message>
        <source>Troop 1</source>
        <translation>Truppe 1</translation>
    </message>
    <message>
        <source>Troop 2</source>
        <translation>Truppe 2</translation>
    </message>
    <message>
        <source>Troop 3</source>
        <translation>Truppe 3</translation>
    </message>
    <message>
        <source>Troop 4</source>
        <translation>Truppe 4</translation>
    </message>
    <message>
        <source>Troop 5</source>
        <translation>Truppe 5</translation>
    </message>
    <message>
        <source>Troop 6</source>
        <translation>Truppe 6</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Ausbau</translation>
    </message>
    <message>
        <source>Upgrade 2</source>
        <translation>Ausbau 2</translation>
    </message>
    <message>
        <source>Players Castle         Oskelin Ver %1</source>
        <extracomment>The castle editor&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>Burg des Spielers         Oskelin Ver. %1</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Heading over the garrison&apos;s creature boxes</extracomment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Heading over the garrison&apos;s amount boxes</extracomment>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <extracomment>A garrison row&apos;s label; %1 is the slot&apos;s number</extracomment>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <extracomment>The accessible name of a garrison row&apos;s amount box; %1 is the row&apos;s label (&quot;Slot 1&quot;)</extracomment>
        <translation>%1: Anzahl</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>Button that fills in the largest amount</extracomment>
        <translation>Max</translation>
    </message>
    <message>
        <source>%1 Max</source>
        <extracomment>The accessible name of a garrison row&apos;s Max button; %1 is the row&apos;s label (&quot;Slot 1&quot;)</extracomment>
        <translation>%1: Max</translation>
    </message>
    <message>
        <source>Castle Type:</source>
        <translation>Burgtyp:</translation>
    </message>
    <message>
        <source>Castle Buildings:</source>
        <translation>Gebäude:</translation>
    </message>
    <message>
        <source>Troop Buildings:</source>
        <translation>Truppengebäude:</translation>
    </message>
    <message>
        <source>Mage Level</source>
        <translation>Gildenstufe</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Current Castle: </source>
        <translation>Burg: </translation>
    </message>
</context>
<context>
    <name>oskelin::CompareForm</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Compare Saves       Oskelin Ver %1</source>
        <translation>Spielstände vergleichen       Oskelin Ver. %1</translation>
    </message>
    <message>
        <source>&amp;Differences, by player and record:</source>
        <translation>&amp;Unterschiede nach Spieler und Datensatz:</translation>
    </message>
    <message>
        <source>Differences, by player and record</source>
        <translation>Unterschiede nach Spieler und Datensatz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The saves are the same.</source>
        <translation>Die Spielstände sind gleich.</translation>
    </message>
    <message>
        <source>Values that differ: %1. Other bytes that differ: %2.</source>
        <translation>Abweichende Werte: %1. Weitere abweichende Bytes: %2.</translation>
    </message>
    <message>
        <source>The files&apos; sizes differ: %1 bytes in the open save, %2 in the other.</source>
        <translation>Die Dateigrößen weichen ab: %1 Bytes im geöffneten Spielstand, %2 im anderen.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Open save %1</source>
        <translation>Geöffneter Spielstand %1</translation>
    </message>
    <message>
        <source>Other save %1</source>
        <translation>Anderer Spielstand %1</translation>
    </message>
    <message>
        <source>Under no player</source>
        <translation>Ohne Spieler</translation>
    </message>
    <message>
        <source>Bytes outside every field</source>
        <translation>Bytes außerhalb aller Felder</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Offset %1</source>
        <translation>Offset %1</translation>
    </message>
</context>
<context>
    <name>oskelin::EditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>The Edit menu&apos;s Undo with what it takes back: &quot;&amp;Undo Resources of Player 1 - Ironfist&quot;</extracomment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>oskelin::HeroEditor</name>
    <message>
        <source>Hero Settings       Oskelin Ver %1</source>
        <extracomment>The hero editor&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>Heldeneinstellungen       Oskelin Ver. %1</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <extracomment>The hero editor&apos;s tabs</extracomment>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Troops</source>
        <translation>Truppen</translation>
    </message>
    <message>
        <source>Non-Combat Spells</source>
        <translation>Abenteuerzauber</translation>
    </message>
    <message>
        <source>Combat Spells</source>
        <translation>Kampfzauber</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Fähigkeiten</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Current Hero: </source>
        <translation>Held: </translation>
    </message>
</context>
<context>
    <name>oskelin::HistoryForm</name>
    <message>
        <source> (undone)</source>
        <translation> (rückgängig gemacht)</translation>
    </message>
    <message>
        <source> (partly undone)</source>
        <translation> (teilweise rückgängig gemacht)</translation>
    </message>
    <message>
        <source>no value changed</source>
        <translation>kein Wert geändert</translation>
    </message>
    <message>
        <source>History of Updates       Oskelin Ver %1</source>
        <extracomment>The History window&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>Verlauf der Änderungen       Oskelin Ver. %1</translation>
    </message>
    <message>
        <source>&amp;Updates since the file was opened, oldest first:</source>
        <translation>Än&amp;derungen seit dem Öffnen der Datei, älteste zuerst:</translation>
    </message>
    <message>
        <source>Updates since the file was opened, oldest first</source>
        <translation>Änderungen seit dem Öffnen der Datei, älteste zuerst</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>oskelin::MainForm</name>
    <message>
        <source>Regular (*.GM1)</source>
        <translation>Normal (*.GM1)</translation>
    </message>
    <message>
        <source>CAMPAIGN (*.GMC)</source>
        <translation>KAMPAGNE (*.GMC)</translation>
    </message>
    <message>
        <source>            Oskelin - Ver %1    Main Screen</source>
        <extracomment>The main window&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>            Oskelin - Ver. %1    Hauptfenster</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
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
        <source>Co&amp;mpare With...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Datei schließen</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Heroes of Might And Magic II Saved Game Editor</source>
        <extracomment>The main window&apos;s title: the game&apos;s name stays as it is</extracomment>
        <translation>Spielstand-Editor für Heroes of Might And Magic II</translation>
    </message>
    <message>
        <source>List of All Players</source>
        <translation>Liste aller Spieler</translation>
    </message>
    <message>
        <source>Open Saved Game For Editing</source>
        <translation>Spielstand zum Bearbeiten öffnen</translation>
    </message>
    <message>
        <source>Use Plus and Minus signs to Expand and Contract List</source>
        <translation>Mit den Plus- und Minuszeichen die Liste auf- und zuklappen</translation>
    </message>
    <message>
        <source>Double Click on Hero, Castle or Resource to Edit</source>
        <translation>Doppelklick auf Held, Burg oder Rohstoffe zum Bearbeiten</translation>
    </message>
    <message>
        <source>Drop one saved game at a time.</source>
        <translation>Bitte nur einen Spielstand auf einmal ablegen.</translation>
    </message>
    <message>
        <source>Only a saved game file on this computer can be dropped here.</source>
        <translation>Hier kann nur eine Spielstand-Datei von diesem Computer abgelegt werden.</translation>
    </message>
    <message>
        <source>Drop a saved game, not a folder.</source>
        <translation>Legen Sie einen Spielstand ab, keinen Ordner.</translation>
    </message>
    <message>
        <source>Oskelin Help</source>
        <translation>Oskelin-Hilfe</translation>
    </message>
    <message>
        <source>Compare With Saved Game</source>
        <translation>Mit Spielstand vergleichen</translation>
    </message>
    <message>
        <source>%1 is a regular save and %2 a campaign save. A regular and a campaign save are not compared: their records lie at other places.</source>
        <translation>%1 ist ein normaler Spielstand und %2 ein Kampagnen-Spielstand. Normale und Kampagnen-Spielstände werden nicht verglichen: Ihre Datensätze liegen an anderen Stellen.</translation>
    </message>
    <message>
        <source>Resources of Player %1 - %2</source>
        <translation>Rohstoffe von Spieler %1 - %2</translation>
    </message>
</context>
<context>
    <name>oskelin::ResourceEditor</name>
    <message>
        <source>Lumber:</source>
        <translation>Holz:</translation>
    </message>
    <message>
        <source>Mercury:</source>
        <translation>Quecksilber:</translation>
    </message>
    <message>
        <source>Ore:</source>
        <translation>Erz:</translation>
    </message>
    <message>
        <source>Sulfur:</source>
        <translation>Schwefel:</translation>
    </message>
    <message>
        <source>Crystal:</source>
        <translation>Kristall:</translation>
    </message>
    <message>
        <source>Gems:</source>
        <translation>Edelsteine:</translation>
    </message>
    <message>
        <source>Gold:</source>
        <translation>Gold:</translation>
    </message>
    <message>
        <source>Players Resources               Oskelin Ver %1</source>
        <extracomment>The resource editor&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>Rohstoffe des Spielers               Oskelin Ver. %1</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>Button that fills in the largest amount</extracomment>
        <translation>Max</translation>
    </message>
    <message>
        <source>%1 Max</source>
        <extracomment>The accessible name of a row&apos;s Max button; %1 is the resource (&quot;Gold&quot;)</extracomment>
        <translation>%1: Max</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
