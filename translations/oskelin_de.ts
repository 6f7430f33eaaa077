<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Check</name>
    <message>
        <source>%1: %2 %3 lies outside %4 to %5; the hero editor refuses an Update until it is corrected.</source>
        <extracomment>%1 the hero, %2 the field, %3 its value, %4 and %5 the lowest and highest the editor takes</extracomment>
        <translation>%1: %2 %3 liegt außerhalb von %4 bis %5; der Heldeneditor lehnt „Übernehmen“ ab, bis der Wert korrigiert ist.</translation>
    </message>
    <message>
        <source>%1: troop slot %2 holds %3 of creature code %4, which names no creature (0 to %5); the hero editor refuses an Update until it is corrected.</source>
        <translation>%1: Truppenplatz %2 enthält eine Truppe von %3 mit dem Kreaturcode %4, der keine Kreatur bezeichnet (0 bis %5); der Heldeneditor lehnt „Übernehmen“ ab, bis der Wert korrigiert ist.</translation>
    </message>
    <message>
        <source>%1: garrison slot %2 holds %3 of creature code %4, which names no creature (0 to %5); the castle editor refuses an Update until it is corrected.</source>
        <translation>%1: Garnisonsplatz %2 enthält eine Truppe von %3 mit dem Kreaturcode %4, der keine Kreatur bezeichnet (0 bis %5); der Burgeditor lehnt „Übernehmen“ ab, bis der Wert korrigiert ist.</translation>
    </message>
    <message>
        <source>%1: %2 %3 lies outside %4 to %5; the resource editor refuses an Update until it is corrected.</source>
        <translation>%1: %2 %3 liegt außerhalb von %4 bis %5; der Rohstoffeditor lehnt „Übernehmen“ ab, bis der Wert korrigiert ist.</translation>
    </message>
    <message>
        <source>%1: the class code is %2, above %3; no class has it.</source>
        <translation>%1: Der Klassencode ist %2, größer als %3; keine Klasse hat ihn.</translation>
    </message>
    <message>
        <source>%1: artifact slot %2 holds code %3, which names no artifact (0 to %4, or 255 for an empty slot).</source>
        <translation>%1: Artefaktplatz %2 enthält den Code %3, der kein Artefakt bezeichnet (0 bis %4 oder 255 für einen leeren Platz).</translation>
    </message>
    <message>
        <source>%1: the flag of the combat spell %2 holds %3, neither 0 nor 1; the hero editor shows it known and an Update keeps it.</source>
        <translation>%1: Das Flag des Kampfzaubers %2 enthält %3, weder 0 noch 1; der Heldeneditor zeigt ihn als bekannt, und „Übernehmen“ behält den Wert bei.</translation>
    </message>
    <message>
        <source>%1: the flag of the non-combat spell %2 holds %3, neither 0 nor 1; the hero editor shows it known and an Update keeps it.</source>
        <translation>%1: Das Flag des Abenteuerzaubers %2 enthält %3, weder 0 noch 1; der Heldeneditor zeigt ihn als bekannt, und „Übernehmen“ behält den Wert bei.</translation>
    </message>
    <message>
        <source>%1: troop slot %2 holds a count of %3; an Update writes %4, an empty slot.</source>
        <translation>%1: Truppenplatz %2 enthält die Anzahl %3; „Übernehmen“ schreibt %4, einen leeren Platz.</translation>
    </message>
    <message>
        <source>%1: the skill %2 has slot byte %3, which names no slot (1 to %4); an Update writes 0 and removes the skill.</source>
        <translation>%1: Die Fähigkeit %2 hat das Platz-Byte %3, das keinen Platz bezeichnet (1 bis %4); „Übernehmen“ schreibt 0 und entfernt die Fähigkeit.</translation>
    </message>
    <message>
        <source>%1: the skill %2 stands in skill slot %3, which %4 holds too; an Update writes %5 and removes %2.</source>
        <extracomment>%4 is the skill the slot shows, or &quot;another skill&quot;</extracomment>
        <translation>%1: Die Fähigkeit %2 steht in Fähigkeitsplatz %3, den auch %4 belegt; „Übernehmen“ schreibt %5 und entfernt %2.</translation>
    </message>
    <message>
        <source>another skill</source>
        <translation>eine andere Fähigkeit</translation>
    </message>
    <message>
        <source>%1: a level of %2 is stored for the skill %3, which the hero does not hold in any slot; an Update writes %4.</source>
        <translation>%1: Für die Fähigkeit %3, die der Held in keinem Platz hat, ist die Stufe %2 gespeichert; „Übernehmen“ schreibt %4.</translation>
    </message>
    <message>
        <source>%1: the skill count byte holds %2, but the hero holds %3 skill; an Update writes %3.</source>
        <translation>%1: Das Byte der Fähigkeitsanzahl enthält %2, aber der Held hat %3 Fähigkeit; „Übernehmen“ schreibt %3.</translation>
    </message>
    <message>
        <source>%1: the skill count byte holds %2, but the hero holds %3 skills; an Update writes %3.</source>
        <translation>%1: Das Byte der Fähigkeitsanzahl enthält %2, aber der Held hat %3 Fähigkeiten; „Übernehmen“ schreibt %3.</translation>
    </message>
    <message>
        <source>%1: %2 holds %3; an Update writes %4.</source>
        <translation>%1: %2 enthält %3; „Übernehmen“ schreibt %4.</translation>
    </message>
    <message>
        <source>a dwelling is stored in two bits</source>
        <translation>ein Truppengebäude ist in zwei Bits gespeichert</translation>
    </message>
    <message>
        <source>a %1 castle does not allow every upgrade built</source>
        <translation>eine Burg vom Typ %1 erlaubt nicht jeden gebauten Ausbau</translation>
    </message>
    <message>
        <source>%1: the dwellings are stored as %2</source>
        <extracomment>Followed by the reasons, each after &quot;: &quot; or &quot;, and &quot;, and then by &quot;; an Update writes %1.&quot;</extracomment>
        <translation>%1: Die Truppengebäude sind gespeichert als %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>; an Update writes %1.</source>
        <translation>; „Übernehmen“ schreibt %1.</translation>
    </message>
    <message>
        <source>%1: a tavern is built, which a %2 castle does not allow; an Update writes the building word %3 in place of %4 and removes the tavern.</source>
        <translation>%1: Tavern ist gebaut, was eine Burg vom Typ %2 nicht erlaubt; „Übernehmen“ schreibt das Gebäudewort %3 statt %4 und entfernt Tavern.</translation>
    </message>
    <message>
        <source>the second upgrade of Troop %1</source>
        <translation>den zweiten Ausbau von Truppe %1</translation>
    </message>
    <message>
        <source>both upgrades of Troop %1</source>
        <translation>beide Ausbauten von Truppe %1</translation>
    </message>
    <message>
        <source>the upgrade of Troop %1</source>
        <translation>den Ausbau von Truppe %1</translation>
    </message>
    <message>
        <source>Resources of Player %1 - %2</source>
        <translation>Rohstoffe von Spieler %1 - %2</translation>
    </message>
    <message>
        <source>Kingdom of Player %1 - %2</source>
        <translation>Königreich von Spieler %1 - %2</translation>
    </message>
    <message>
        <source>structure</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>rewritten</source>
        <translation>ersetzt</translation>
    </message>
    <message>
        <source>Player names</source>
        <translation>Spielernamen</translation>
    </message>
    <message>
        <source>Player %1: the name place holds no end byte (0 or space) in its %2 bytes, so the name %3 runs into the next place.</source>
        <translation>Spieler %1: Der Namenseintrag hat in seinen %2 Bytes kein Endbyte (0 oder Leerzeichen), daher läuft der Name %3 in den nächsten Eintrag.</translation>
    </message>
    <message>
        <source>Player %1 - %2: the hero count is %3, above the %4 hero places of a kingdom; the outline shows %4 heroes.</source>
        <translation>Spieler %1 - %2: Die Heldenanzahl ist %3, mehr als die %4 Heldeneinträge eines Königreichs; die Gliederung zeigt %4 Helden.</translation>
    </message>
    <message>
        <source>Player %1 - %2: hero place %3 holds hero id %4, above %5; no hero record has it.</source>
        <translation>Spieler %1 - %2: Heldeneintrag %3 enthält die Helden-ID %4, größer als %5; kein Heldendatensatz hat sie.</translation>
    </message>
    <message>
        <source>Player %1 - %2: hero place %3 lists %4 (id %5), whom %6 lists already; the hero is checked once, under player %7.</source>
        <extracomment>%5 is &quot;this kingdom&quot; or &quot;player N&quot;; %6 the player whose kingdom lists the hero first</extracomment>
        <translation>Spieler %1 - %2: Heldeneintrag %3 nennt %4 (ID %5), den %6 bereits nennt; der Held wird einmal geprüft, unter Spieler %7.</translation>
    </message>
    <message>
        <source>this kingdom</source>
        <translation>dieses Königreich</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>%1: the castle type code is %2, above %3; the castle editor selects no type and applies no type&apos;s rules.</source>
        <translation>%1: Der Burgtyp-Code ist %2, größer als %3; der Burgeditor wählt keinen Typ aus und wendet keine Typregeln an.</translation>
    </message>
    <message>
        <source>Player name place %1 holds the name %2 after the empty place %3; the outline shows no player from the empty place on.</source>
        <translation>Spielernamen-Eintrag %1 enthält den Namen %2 nach dem leeren Eintrag %3; die Gliederung zeigt ab dem leeren Eintrag keinen Spieler.</translation>
    </message>
    <message>
        <source>Castle places</source>
        <translation>Burgeinträge</translation>
    </message>
    <message>
        <source>Castle place %1 holds no name, but castle place %2 holds %3; the outline shows no castle from place %1 on.</source>
        <translation>Burgeintrag %1 hat keinen Namen, aber Burgeintrag %2 enthält %3; die Gliederung zeigt ab Eintrag %1 keine Burg.</translation>
    </message>
    <message>
        <source>%1: the owner byte holds %2, which names no player (0 to %3, or 255 for none); the outline shows the castle under no player.</source>
        <translation>%1: Das Besitzer-Byte enthält %2, das keinen Spieler bezeichnet (0 bis %3 oder 255 für keinen); die Gliederung zeigt die Burg unter keinem Spieler.</translation>
    </message>
    <message>
        <source>%1: the owner byte names player %2, but the save lists %3 player; the outline shows the castle under no player.</source>
        <translation>%1: Das Besitzer-Byte nennt Spieler %2, aber der Spielstand führt nur %3 Spieler; die Gliederung zeigt die Burg unter keinem Spieler.</translation>
    </message>
    <message>
        <source>%1: the owner byte names player %2, but the save lists %3 players; the outline shows the castle under no player.</source>
        <translation>%1: Das Besitzer-Byte nennt Spieler %2, aber der Spielstand führt nur %3 Spieler; die Gliederung zeigt die Burg unter keinem Spieler.</translation>
    </message>
    <message>
        <source>%1: the castle type code is %2, above %3; no castle type has it.</source>
        <translation>%1: Der Burgtyp-Code ist %2, größer als %3; kein Burgtyp hat ihn.</translation>
    </message>
    <message>
        <source>the skill %1</source>
        <translation>die Fähigkeit %1</translation>
    </message>
    <message>
        <source>the tavern</source>
        <translation>das Gebäude Tavern</translation>
    </message>
</context>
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
    <message>
        <source>No Skill Named &quot;%1&quot;</source>
        <extracomment>A skill row&apos;s text that names no skill of the list; %1 is the text</extracomment>
        <translation>Keine Fähigkeit namens „%1“</translation>
    </message>
    <message>
        <source>Artifact Slot %1 Error - No Artifact Named &quot;%2&quot;</source>
        <extracomment>An artifact box&apos;s text that names no artifact of the list; %1 the slot, %2 the text</extracomment>
        <translation>Fehler in Artefaktplatz %1 - Kein Artefakt namens „%2“</translation>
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
    <name>Recipe</name>
    <message>
        <source>A condition starts with a field, such as skill or gold.</source>
        <translation>Eine Bedingung beginnt mit einem Feld, etwa skill oder gold.</translation>
    </message>
    <message>
        <source>No field is called &quot;%1&quot;.</source>
        <translation>Kein Feld heißt &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a comparison and a number after it, such as %1 &gt;= 10.</source>
        <extracomment>%1 is a field of a number, such as attack</extracomment>
        <translation>Nach &quot;%1&quot; müssen ein Vergleich und eine Zahl stehen, etwa %1 &gt;= 10.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs = or != and a name after it.</source>
        <extracomment>%1 is a field of a name, such as type</extracomment>
        <translation>Nach &quot;%1&quot; müssen = oder != und ein Name stehen.</translation>
    </message>
    <message>
        <source>Expected &quot;and&quot; or the end of the line, found &quot;%1&quot;.</source>
        <extracomment>%1 is what a recipe holds after a condition where &quot;and&quot; or the line&apos;s end should be</extracomment>
        <translation>Erwartet wurde &quot;and&quot; oder das Zeilenende, gefunden &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unexpected &quot;%1&quot;.</source>
        <translation>Unerwartetes &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>%1 (one of: %2)</source>
        <extracomment>After an error, the names a misspelt or shortened name could mean</extracomment>
        <translation>%1 (möglich: %2)</translation>
    </message>
    <message>
        <source>The quoted name has no closing quote.</source>
        <translation>Dem Namen in Anführungszeichen fehlt das schließende Zeichen.</translation>
    </message>
    <message>
        <source>&quot;#&quot; needs a code after it, such as #23.</source>
        <translation>Nach &quot;#&quot; muss ein Code stehen, etwa #23.</translation>
    </message>
    <message>
        <source>This is no number.</source>
        <translation>Das ist keine Zahl.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a name after it.</source>
        <translation>Nach &quot;%1&quot; muss ein Name stehen.</translation>
    </message>
    <message>
        <source>No %1 is called &quot;%2&quot;.</source>
        <extracomment>%1 is the field a recipe names (&quot;skill&quot;, &quot;troop&quot;), %2 the name typed</extracomment>
        <translation>Kein %1 heißt &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>More than one %1 begins with &quot;%2&quot;.</source>
        <extracomment>%1 is the field a recipe names (&quot;skill&quot;, &quot;troop&quot;), %2 the beginning typed</extracomment>
        <translation>Mehr als ein %1 beginnt mit &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The records of this line have no field &quot;%1&quot;.</source>
        <extracomment>%1 is a field a recipe names, such as gold</extracomment>
        <translation>Die Datensätze dieser Zeile haben kein Feld „%1“.</translation>
    </message>
    <message>
        <source>Expected &quot;:&quot; before the changes, found &quot;%1&quot;.</source>
        <translation>Vor den Änderungen wurde „:“ erwartet, gefunden: „%1“.</translation>
    </message>
    <message>
        <source>Expected &quot;,&quot; or the end of the line, found &quot;%1&quot;.</source>
        <translation>„,“ oder das Zeilenende erwartet, gefunden: „%1“.</translation>
    </message>
    <message>
        <source>A line starts with a target: hero, heroes, castle, castles or resources.</source>
        <translation>Eine Zeile beginnt mit einem Ziel: hero, heroes, castle, castles oder resources.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs an id from 0 to %2 or a quoted name.</source>
        <extracomment>%1 is &quot;hero&quot; or &quot;castle&quot;, %2 the highest id</extracomment>
        <translation>„%1“ braucht eine Nummer von 0 bis %2 oder einen Namen in Anführungszeichen.</translation>
    </message>
    <message>
        <source>Expected &quot;player&quot; after &quot;of&quot;.</source>
        <translation>Nach „of“ wurde „player“ erwartet.</translation>
    </message>
    <message>
        <source>A player is named by its number, 1 to 6, or its quoted name.</source>
        <translation>Ein Spieler wird mit seiner Nummer (1 bis 6) oder seinem Namen in Anführungszeichen angegeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no Max button.</source>
        <extracomment>%1 is a field a recipe names, such as spell_points</extracomment>
        <translation>„%1“ hat keine Max-Schaltfläche.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs =, += or -= and a number after it.</source>
        <extracomment>%1 is a field a recipe names, such as attack</extracomment>
        <translation>Nach „%1“ müssen =, += oder -= und eine Zahl folgen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs = after it.</source>
        <extracomment>%1 is a field a recipe names, such as troop</extracomment>
        <translation>Nach „%1“ muss = folgen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a slot number from 1 to %2.</source>
        <extracomment>%1 is a field a recipe names, such as troop; %2 its highest slot</extracomment>
        <translation>„%1“ braucht eine Platznummer von 1 bis %2.</translation>
    </message>
    <message>
        <source>Expected all or none.</source>
        <translation>all oder none erwartet.</translation>
    </message>
    <message>
        <source>Expected max.</source>
        <translation>max erwartet.</translation>
    </message>
    <message>
        <source>A change starts with a field, such as attack or gold.</source>
        <translation>Eine Änderung beginnt mit einem Feld, etwa attack oder gold.</translation>
    </message>
    <message>
        <source>The hero editor does not change a hero&apos;s class.</source>
        <extracomment>The hero editor shows a hero&apos;s class but has no box to change it</extracomment>
        <translation>Der Helden-Editor ändert die Klasse eines Helden nicht.</translation>
    </message>
    <message>
        <source>Expected a level: a number or none.</source>
        <translation>Eine Stufe erwartet: eine Zahl oder none.</translation>
    </message>
    <message>
        <source>The hero editor does not empty an artifact slot.</source>
        <extracomment>The hero editor writes an artifact into a slot but never empties one</extracomment>
        <translation>Der Helden-Editor leert keinen Artefaktplatz.</translation>
    </message>
    <message>
        <source>Expected on or off.</source>
        <translation>on oder off erwartet.</translation>
    </message>
    <message>
        <source>The castle editor has no option for type %1.</source>
        <extracomment>%1 is a castle type&apos;s code as typed, such as #9</extracomment>
        <translation>Der Burg-Editor hat keine Option für den Typ %1.</translation>
    </message>
    <message>
        <source>&quot;buildings&quot; needs +, - or = after it.</source>
        <translation>Nach „buildings“ muss +, - oder = folgen.</translation>
    </message>
    <message>
        <source>Expected none, built, upgraded or upgraded twice.</source>
        <translation>none, built, upgraded oder upgraded twice erwartet.</translation>
    </message>
    <message>
        <source>Dwelling %1 cannot be upgraded so far.</source>
        <extracomment>%1 is a dwelling&apos;s number</extracomment>
        <translation>Behausung %1 lässt sich nicht so weit ausbauen.</translation>
    </message>
    <message>
        <source>The hero has no free skill slot for %1.</source>
        <extracomment>%1 is a skill&apos;s name</extracomment>
        <translation>Der Held hat keinen freien Fähigkeitsplatz für %1.</translation>
    </message>
    <message>
        <source>The castle has no building called %1.</source>
        <extracomment>%1 is a building&apos;s caption, which in this castle names none of its boxes</extracomment>
        <translation>Die Burg hat kein Gebäude namens %1.</translation>
    </message>
    <message>
        <source>A castle of this type cannot build %1.</source>
        <extracomment>%1 is a building or a dwelling&apos;s upgrade that the castle&apos;s type rules out</extracomment>
        <translation>Eine Burg dieses Typs kann %1 nicht bauen.</translation>
    </message>
    <message>
        <source>The outline lists no record for %1.</source>
        <extracomment>%1 is a recipe&apos;s target as typed, such as hero &quot;Nobody&quot; or castles of player 5</extracomment>
        <translation>Die Übersicht führt keinen Datensatz für %1.</translation>
    </message>
    <message>
        <source>More than one record is called &quot;%1&quot;.</source>
        <extracomment>%1 is a hero&apos;s or a castle&apos;s name as typed</extracomment>
        <translation>Mehr als ein Datensatz heißt „%1“.</translation>
    </message>
    <message>
        <source>The record does not lie inside the file.</source>
        <extracomment>A record a recipe picks that does not lie inside the file</extracomment>
        <translation>Der Datensatz liegt nicht in der Datei.</translation>
    </message>
    <message>
        <source>%1 is left out: %2</source>
        <translation>%1 bleibt außen vor: %2</translation>
    </message>
    <message>
        <source>%1 is left out, its editor refuses it: %2</source>
        <translation>%1 bleibt außen vor, sein Editor lehnt es ab: %2</translation>
    </message>
    <message>
        <source>These differences stay as they are:</source>
        <extracomment>A comment of a recipe made from a compare, before the differences its lines leave</extracomment>
        <translation>Diese Unterschiede bleiben, wie sie sind:</translation>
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
    <message>
        <source>Updated %1: 1 value</source>
        <extracomment>The status bar after an Update; %1 names the record (&quot;Lord Kilburn - Knight&quot;), %2 the number of values</extracomment>
        <translation>%1 übernommen: 1 Wert</translation>
    </message>
    <message>
        <source>Updated %1: %2 values</source>
        <translation>%1 übernommen: %2 Werte</translation>
    </message>
    <message>
        <source>Undid %1: 1 value</source>
        <translation>%1 rückgängig gemacht: 1 Wert</translation>
    </message>
    <message>
        <source>Undid %1: %2 values</source>
        <translation>%1 rückgängig gemacht: %2 Werte</translation>
    </message>
    <message>
        <source>Redid %1: 1 value</source>
        <translation>%1 wiederhergestellt: 1 Wert</translation>
    </message>
    <message>
        <source>Redid %1: %2 values</source>
        <translation>%1 wiederhergestellt: %2 Werte</translation>
    </message>
    <message>
        <source>Fixed %1: 1 value</source>
        <translation>%1 behoben: 1 Wert</translation>
    </message>
    <message>
        <source>Fixed %1: %2 values</source>
        <translation>%1 behoben: %2 Werte</translation>
    </message>
    <message>
        <source>Applied %1: 1 value</source>
        <extracomment>The status bar after a recipe&apos;s Apply; %1 names what it wrote (&quot;Change many: 3 records&quot;)</extracomment>
        <translation>%1 angewendet: 1 Wert</translation>
    </message>
    <message>
        <source>Applied %1: %2 values</source>
        <translation>%1 angewendet: %2 Werte</translation>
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
    <message>
        <source>Amount Below 0</source>
        <extracomment>A hero&apos;s troop amount below 0, which the game reads as an empty slot</extracomment>
        <translation>Anzahl unter 0</translation>
    </message>
    <message>
        <source>No Creature Named &quot;%1&quot;</source>
        <extracomment>A troop row&apos;s creature text that names no creature of the list; %1 is the text</extracomment>
        <translation>Keine Kreatur namens „%1“</translation>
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
    <name>oskelin::CheckForm</name>
    <message>
        <source>Check Save       Oskelin Ver %1</source>
        <translation>Spielstand prüfen       Oskelin Ver. %1</translation>
    </message>
    <message>
        <source>F&amp;indings, by player and record:</source>
        <translation>B&amp;efunde nach Spieler und Datensatz:</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Findings, by player and record</source>
        <translation>Befunde nach Spieler und Datensatz</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Fix</source>
        <translation>&amp;Beheben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open the record&apos;s editor</source>
        <translation>Den Editor des Datensatzes öffnen</translation>
    </message>
    <message>
        <source>Fix the record as an Update would</source>
        <translation>Den Datensatz beheben, wie es „Übernehmen“ täte</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>Findings: %1 structure, %2 refused, %3 rewritten.</source>
        <translation>Befunde: Struktur %1, abgelehnt %2, ersetzt %3.</translation>
    </message>
    <message>
        <source>Under no player</source>
        <translation>Ohne Spieler</translation>
    </message>
    <message>
        <source>Player  %1 - %2</source>
        <translation>Spieler  %1 - %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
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
    <message>
        <source>&amp;Take</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Take the selected differences from the other save</source>
        <translation>Die ausgewählten Unterschiede aus dem anderen Spielstand übernehmen</translation>
    </message>
    <message>
        <source>Open the record&apos;s editor</source>
        <translation>Den Editor des Datensatzes öffnen</translation>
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
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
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
        <extracomment>The name of an Update of a player&apos;s resources: %1 the player&apos;s number, %2 the kingdom</extracomment>
        <translation>Rohstoffe von Spieler %1 - %2</translation>
    </message>
    <message>
        <source>&amp;Check Save...</source>
        <translation>Spielstand &amp;prüfen...</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Beheben</translation>
    </message>
    <message>
        <source>Fix removes %1 from %2, as an Update would. Fix it?</source>
        <translation>„Beheben“ entfernt %1 aus %2, wie es „Übernehmen“ täte. Beheben?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Filter: a name, or skill Luck</source>
        <extracomment>The filter box&apos;s text while it is empty; &quot;skill Luck&quot; is a condition as typed, and stays as it is</extracomment>
        <translation>Filter: ein Name oder skill Luck</translation>
    </message>
    <message>
        <source>Filter the outline</source>
        <translation>Liste filtern</translation>
    </message>
    <message>
        <source>Keeps the lines whose text holds the words typed, or the records that match conditions such as skill Luck, gold &lt; 1000 or type = Knight, joined by and.</source>
        <extracomment>&quot;skill Luck&quot;, &quot;gold &lt; 1000&quot;, &quot;type = Knight&quot; and &quot;and&quot; are typed as they stand</extracomment>
        <translation>Zeigt die Zeilen, deren Text die eingegebenen Wörter enthält, oder die Einträge, die Bedingungen wie skill Luck, gold &lt; 1000 oder type = Knight erfüllen, verbunden mit and.</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>Alle &amp;aufklappen</translation>
    </message>
    <message>
        <source>&amp;Collapse All</source>
        <translation>Alle &amp;zuklappen</translation>
    </message>
    <message>
        <source>C&amp;hange Many...</source>
        <translation>Vieles än&amp;dern...</translation>
    </message>
    <message>
        <source>No editor can set what is selected: there is nothing to take.</source>
        <translation>Kein Editor kann das Ausgewählte setzen: es gibt nichts zu übernehmen.</translation>
    </message>
    <message>
        <source>Change many: %1 records</source>
        <translation>Vieles ändern: %1 Datensätze</translation>
    </message>
</context>
<context>
    <name>oskelin::RecipeForm</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Change Many       Oskelin Ver %1</source>
        <translation>Vieles ändern       Oskelin Ver %1</translation>
    </message>
    <message>
        <source>Ready re&amp;cipes to start from:</source>
        <translation>&amp;Fertige Rezepte zum Anfangen:</translation>
    </message>
    <message>
        <source>Ready recipes to start from</source>
        <translation>Fertige Rezepte zum Anfangen</translation>
    </message>
    <message>
        <source>&amp;Recipe, one line per target (&quot;resources of player 1: gold = max&quot;):</source>
        <translation>Re&amp;zept, eine Zeile je Ziel (&quot;resources of player 1: gold = max&quot;):</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Rezept</translation>
    </message>
    <message>
        <source>&amp;What the recipe would change, by record:</source>
        <translation>&amp;Was das Rezept ändern würde, nach Datensatz:</translation>
    </message>
    <message>
        <source>What the recipe would change, by record</source>
        <translation>Was das Rezept ändern würde, nach Datensatz</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Danach</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>Apply the recipe to the save</source>
        <translation>Das Rezept auf den Spielstand anwenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Every resource of a player to Max</source>
        <translation>Alle Rohstoffe eines Spielers auf Max</translation>
    </message>
    <message>
        <source>Every spell to every hero of a player</source>
        <translation>Jeder Zauber für jeden Helden eines Spielers</translation>
    </message>
    <message>
        <source>Every building and dwelling in a castle</source>
        <translation>Jedes Gebäude und jede Behausung einer Burg</translation>
    </message>
    <message>
        <source>Every troop count of a player&apos;s heroes to Max</source>
        <translation>Jede Truppenzahl der Helden eines Spielers auf Max</translation>
    </message>
    <message>
        <source>Type a recipe, or start from a ready one.</source>
        <translation>Geben Sie ein Rezept ein, oder beginnen Sie mit einem fertigen.</translation>
    </message>
    <message>
        <source>No save is open.</source>
        <translation>Kein Spielstand ist geöffnet.</translation>
    </message>
    <message>
        <source>The recipe cannot be read: nothing would be written.</source>
        <translation>Das Rezept kann nicht gelesen werden: nichts würde geschrieben.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>Records refused: %1. Nothing would be written.</source>
        <translation>Abgelehnte Datensätze: %1. Nichts würde geschrieben.</translation>
    </message>
    <message>
        <source>Nothing would change.</source>
        <translation>Nichts würde sich ändern.</translation>
    </message>
    <message>
        <source>Values that would change: %1, in records: %2.</source>
        <translation>Werte, die sich ändern würden: %1, in Datensätzen: %2.</translation>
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
