<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Check</name>
    <message>
        <source>%1: %2 %3 lies outside %4 to %5; the hero editor refuses an Update until it is corrected.</source>
        <extracomment>%1 the hero, %2 the field, %3 its value, %4 and %5 the lowest and highest the editor takes</extracomment>
        <translation>%1: %2 %3 leży poza zakresem od %4 do %5; edytor bohatera odrzuca „Zastosuj”, dopóki wartość nie zostanie poprawiona.</translation>
    </message>
    <message>
        <source>%1: troop slot %2 holds %3 of creature code %4, which names no creature (0 to %5); the hero editor refuses an Update until it is corrected.</source>
        <translation>%1: miejsce oddziału %2 zawiera oddział liczący %3 o kodzie istoty %4, który nie oznacza żadnej istoty (od 0 do %5); edytor bohatera odrzuca „Zastosuj”, dopóki wartość nie zostanie poprawiona.</translation>
    </message>
    <message>
        <source>%1: garrison slot %2 holds %3 of creature code %4, which names no creature (0 to %5); the castle editor refuses an Update until it is corrected.</source>
        <translation>%1: miejsce garnizonu %2 zawiera oddział liczący %3 o kodzie istoty %4, który nie oznacza żadnej istoty (od 0 do %5); edytor zamku odrzuca „Zastosuj”, dopóki wartość nie zostanie poprawiona.</translation>
    </message>
    <message>
        <source>%1: %2 %3 lies outside %4 to %5; the resource editor refuses an Update until it is corrected.</source>
        <translation>%1: %2 %3 leży poza zakresem od %4 do %5; edytor surowców odrzuca „Zastosuj”, dopóki wartość nie zostanie poprawiona.</translation>
    </message>
    <message>
        <source>%1: the class code is %2, above %3; no class has it.</source>
        <translation>%1: kod klasy wynosi %2, więcej niż %3; żadna klasa go nie ma.</translation>
    </message>
    <message>
        <source>%1: artifact slot %2 holds code %3, which names no artifact (0 to %4, or 255 for an empty slot).</source>
        <translation>%1: miejsce artefaktu %2 zawiera kod %3, który nie oznacza żadnego artefaktu (od 0 do %4 lub 255 dla pustego miejsca).</translation>
    </message>
    <message>
        <source>%1: the flag of the combat spell %2 holds %3, neither 0 nor 1; the hero editor shows it known and an Update keeps it.</source>
        <translation>%1: znacznik czaru bojowego %2 zawiera %3, ani 0, ani 1; edytor bohatera pokazuje go jako znany, a „Zastosuj” go zachowuje.</translation>
    </message>
    <message>
        <source>%1: the flag of the non-combat spell %2 holds %3, neither 0 nor 1; the hero editor shows it known and an Update keeps it.</source>
        <translation>%1: znacznik czaru poza walką %2 zawiera %3, ani 0, ani 1; edytor bohatera pokazuje go jako znany, a „Zastosuj” go zachowuje.</translation>
    </message>
    <message>
        <source>%1: troop slot %2 holds a count of %3; an Update writes %4, an empty slot.</source>
        <translation>%1: miejsce oddziału %2 zawiera liczebność %3; „Zastosuj” zapisze %4, czyli puste miejsce.</translation>
    </message>
    <message>
        <source>%1: the skill %2 has slot byte %3, which names no slot (1 to %4); an Update writes 0 and removes the skill.</source>
        <translation>%1: umiejętność %2 ma bajt miejsca %3, który nie oznacza żadnego miejsca (od 1 do %4); „Zastosuj” zapisze 0 i usunie umiejętność.</translation>
    </message>
    <message>
        <source>%1: the skill %2 stands in skill slot %3, which %4 holds too; an Update writes %5 and removes %2.</source>
        <extracomment>%4 is the skill the slot shows, or &quot;another skill&quot;</extracomment>
        <translation>%1: umiejętność %2 stoi w miejscu umiejętności %3, które zajmuje też %4; „Zastosuj” zapisze %5 i usunie %2.</translation>
    </message>
    <message>
        <source>another skill</source>
        <translation>inna umiejętność</translation>
    </message>
    <message>
        <source>%1: a level of %2 is stored for the skill %3, which the hero does not hold in any slot; an Update writes %4.</source>
        <translation>%1: dla umiejętności %3, której bohater nie ma w żadnym miejscu, zapisany jest poziom %2; „Zastosuj” zapisze %4.</translation>
    </message>
    <message>
        <source>%1: the skill count byte holds %2, but the hero holds %3 skill; an Update writes %3.</source>
        <translation>%1: bajt liczby umiejętności zawiera %2, ale liczba umiejętności bohatera to %3; „Zastosuj” zapisze %3.</translation>
    </message>
    <message>
        <source>%1: the skill count byte holds %2, but the hero holds %3 skills; an Update writes %3.</source>
        <translation>%1: bajt liczby umiejętności zawiera %2, ale liczba umiejętności bohatera to %3; „Zastosuj” zapisze %3.</translation>
    </message>
    <message>
        <source>%1: %2 holds %3; an Update writes %4.</source>
        <translation>%1: %2 zawiera %3; „Zastosuj” zapisze %4.</translation>
    </message>
    <message>
        <source>a dwelling is stored in two bits</source>
        <translation>siedlisko jest zapisane w dwóch bitach</translation>
    </message>
    <message>
        <source>a %1 castle does not allow every upgrade built</source>
        <translation>zamek typu %1 nie pozwala na każde zbudowane ulepszenie</translation>
    </message>
    <message>
        <source>%1: the dwellings are stored as %2</source>
        <extracomment>Followed by the reasons, each after &quot;: &quot; or &quot;, and &quot;, and then by &quot;; an Update writes %1.&quot;</extracomment>
        <translation>%1: siedliska są zapisane jako %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> oraz </translation>
    </message>
    <message>
        <source>; an Update writes %1.</source>
        <translation>; „Zastosuj” zapisze %1.</translation>
    </message>
    <message>
        <source>%1: a tavern is built, which a %2 castle does not allow; an Update writes the building word %3 in place of %4 and removes the tavern.</source>
        <translation>%1: zbudowano Tavern, na co zamek typu %2 nie pozwala; „Zastosuj” zapisze słowo budynków %3 zamiast %4 i usunie Tavern.</translation>
    </message>
    <message>
        <source>the second upgrade of Troop %1</source>
        <translation>drugie ulepszenie Oddziału %1</translation>
    </message>
    <message>
        <source>both upgrades of Troop %1</source>
        <translation>oba ulepszenia Oddziału %1</translation>
    </message>
    <message>
        <source>the upgrade of Troop %1</source>
        <translation>ulepszenie Oddziału %1</translation>
    </message>
    <message>
        <source>Resources of Player %1 - %2</source>
        <translation>Surowce gracza %1 - %2</translation>
    </message>
    <message>
        <source>Kingdom of Player %1 - %2</source>
        <translation>Królestwo gracza %1 - %2</translation>
    </message>
    <message>
        <source>structure</source>
        <translation>struktura</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>odrzucone</translation>
    </message>
    <message>
        <source>rewritten</source>
        <translation>przepisane</translation>
    </message>
    <message>
        <source>Player names</source>
        <translation>Nazwy graczy</translation>
    </message>
    <message>
        <source>Player %1: the name place holds no end byte (0 or space) in its %2 bytes, so the name %3 runs into the next place.</source>
        <translation>Gracz %1: pozycja nazwy nie ma bajtu końca (0 lub spacji) w swoich %2 bajtach, więc nazwa %3 wchodzi na następną pozycję.</translation>
    </message>
    <message>
        <source>Player %1 - %2: the hero count is %3, above the %4 hero places of a kingdom; the outline shows %4 heroes.</source>
        <translation>Gracz %1 - %2: liczba bohaterów wynosi %3, więcej niż %4 pozycji bohaterów królestwa; drzewo pokazuje %4 bohaterów.</translation>
    </message>
    <message>
        <source>Player %1 - %2: hero place %3 holds hero id %4, above %5; no hero record has it.</source>
        <translation>Gracz %1 - %2: pozycja bohatera %3 zawiera identyfikator bohatera %4, więcej niż %5; żaden rekord bohatera go nie ma.</translation>
    </message>
    <message>
        <source>Player %1 - %2: hero place %3 lists %4 (id %5), whom %6 lists already; the hero is checked once, under player %7.</source>
        <extracomment>%5 is &quot;this kingdom&quot; or &quot;player N&quot;; %6 the player whose kingdom lists the hero first</extracomment>
        <translation>Gracz %1 - %2: pozycja bohatera %3 wymienia %4 (id %5), którego %6 już wymienia; bohater jest sprawdzany raz, pod graczem %7.</translation>
    </message>
    <message>
        <source>this kingdom</source>
        <translation>to królestwo</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>gracz %1</translation>
    </message>
    <message>
        <source>%1: the castle type code is %2, above %3; the castle editor selects no type and applies no type&apos;s rules.</source>
        <translation>%1: kod typu zamku wynosi %2, więcej niż %3; edytor zamku nie zaznacza żadnego typu i nie stosuje reguł żadnego typu.</translation>
    </message>
    <message>
        <source>Player name place %1 holds the name %2 after the empty place %3; the outline shows no player from the empty place on.</source>
        <translation>Pozycja nazwy gracza %1 zawiera nazwę %2 po pustej pozycji %3; drzewo nie pokazuje żadnego gracza od pustej pozycji.</translation>
    </message>
    <message>
        <source>Castle places</source>
        <translation>Pozycje zamków</translation>
    </message>
    <message>
        <source>Castle place %1 holds no name, but castle place %2 holds %3; the outline shows no castle from place %1 on.</source>
        <translation>Pozycja zamku %1 nie ma nazwy, ale pozycja zamku %2 zawiera %3; drzewo nie pokazuje żadnego zamku od pozycji %1.</translation>
    </message>
    <message>
        <source>%1: the owner byte holds %2, which names no player (0 to %3, or 255 for none); the outline shows the castle under no player.</source>
        <translation>%1: bajt właściciela zawiera %2, co nie oznacza żadnego gracza (od 0 do %3 lub 255 dla braku); drzewo nie pokazuje zamku pod żadnym graczem.</translation>
    </message>
    <message>
        <source>%1: the owner byte names player %2, but the save lists %3 player; the outline shows the castle under no player.</source>
        <translation>%1: bajt właściciela wskazuje gracza %2, ale liczba graczy w zapisie to %3; drzewo nie pokazuje zamku pod żadnym graczem.</translation>
    </message>
    <message>
        <source>%1: the owner byte names player %2, but the save lists %3 players; the outline shows the castle under no player.</source>
        <translation>%1: bajt właściciela wskazuje gracza %2, ale liczba graczy w zapisie to %3; drzewo nie pokazuje zamku pod żadnym graczem.</translation>
    </message>
    <message>
        <source>%1: the castle type code is %2, above %3; no castle type has it.</source>
        <translation>%1: kod typu zamku wynosi %2, więcej niż %3; żaden typ zamku go nie ma.</translation>
    </message>
    <message>
        <source>the skill %1</source>
        <translation>umiejętność %1</translation>
    </message>
    <message>
        <source>the tavern</source>
        <translation>budynek Tavern</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>Skill slots</source>
        <extracomment>More than one of a hero&apos;s skill slots: &quot;Skill slots 1, 2 and 4&quot;</extracomment>
        <translation>Miejsca umiejętności</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>The last two of a list of slot numbers: &quot;1, 2 and 4&quot;</extracomment>
        <translation> i </translation>
    </message>
    <message>
        <source>Kingdom</source>
        <translation>Królestwo</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Surowce</translation>
    </message>
    <message>
        <source>code</source>
        <translation>kod</translation>
    </message>
    <message>
        <source>count</source>
        <translation>liczba</translation>
    </message>
    <message>
        <source>level</source>
        <translation>poziom</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>miejsce</translation>
    </message>
    <message>
        <source>Skill %1</source>
        <extracomment>A skill of a hero; %1 is the skill</extracomment>
        <translation>Umiejętność %1</translation>
    </message>
    <message>
        <source>in no slot</source>
        <extracomment>A skill that stands in none of a hero&apos;s slots</extracomment>
        <translation>w żadnym miejscu</translation>
    </message>
    <message>
        <source>Castle %1</source>
        <extracomment>A castle without a name; %1 is its number</extracomment>
        <translation>Zamek %1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>The player a difference belongs to; %1 is the player&apos;s number</extracomment>
        <translation>Gracz %1</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A file&apos;s size; %1 is the number of bytes</extracomment>
        <translation>%1 bajtów</translation>
    </message>
</context>
<context>
    <name>EditorMessages</name>
    <message>
        <source>Skill Slot %1 Error - %2</source>
        <extracomment>A skill row&apos;s fault: %1 is the slot&apos;s number, %2 the fault</extracomment>
        <translation>Błąd w miejscu umiejętności %1 - %2</translation>
    </message>
    <message>
        <source>%1 Value Out of Range (%2 - %3)</source>
        <translation>%1: wartość poza zakresem (%2 - %3)</translation>
    </message>
    <message>
        <source>Level Is Not a Number</source>
        <translation>Poziom nie jest liczbą</translation>
    </message>
    <message>
        <source>Level Out of Range (0 - %1)</source>
        <translation>Poziom poza zakresem (0 - %1)</translation>
    </message>
    <message>
        <source>%1 Is Also in Skill Slot %2</source>
        <translation>%1 jest też w miejscu umiejętności %2</translation>
    </message>
    <message>
        <source>%1 Value Is Not a Number</source>
        <translation>%1: wartość nie jest liczbą</translation>
    </message>
    <message>
        <source>%1 Value Out of Range (0 - %2)</source>
        <translation>%1: wartość poza zakresem (0 - %2)</translation>
    </message>
    <message>
        <source>No Skill Named &quot;%1&quot;</source>
        <extracomment>A skill row&apos;s text that names no skill of the list; %1 is the text</extracomment>
        <translation>Brak umiejętności o nazwie „%1”</translation>
    </message>
    <message>
        <source>Artifact Slot %1 Error - No Artifact Named &quot;%2&quot;</source>
        <extracomment>An artifact box&apos;s text that names no artifact of the list; %1 the slot, %2 the text</extracomment>
        <translation>Błąd w miejscu artefaktu %1 - Brak artefaktu o nazwie „%2”</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>the castle&apos;s record</source>
        <translation>rekordu zamku</translation>
    </message>
    <message>
        <source>the hero&apos;s record</source>
        <translation>rekordu bohatera</translation>
    </message>
    <message>
        <source>the player&apos;s resources</source>
        <translation>surowców gracza</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>Cannot check %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Nie można sprawdzić %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1 to %2: it lies beyond the end of the file</source>
        <extracomment>%1 is what would be written (&quot;the castle&apos;s record&quot;), %2 the file&apos;s path</extracomment>
        <translation>Nie można zapisać %1 w %2: dane wychodzą poza koniec pliku</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is read-only</source>
        <translation>Nie można zapisać %1: plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>HeroTabs</name>
    <message>
        <source>Attack Skill:</source>
        <translation>Atak:</translation>
    </message>
    <message>
        <source>Defense Skill:</source>
        <translation>Obrona:</translation>
    </message>
    <message>
        <source>Spell Power:</source>
        <translation>Moc magiczna:</translation>
    </message>
    <message>
        <source>Knowledge:</source>
        <translation>Wiedza:</translation>
    </message>
    <message>
        <source>Experience Points:</source>
        <translation>Punkty doświadczenia:</translation>
    </message>
    <message>
        <source>Spell Points:</source>
        <translation>Punkty magii:</translation>
    </message>
    <message>
        <source>MAX</source>
        <extracomment>Button that fills in the largest value</extracomment>
        <translation>MAKS</translation>
    </message>
    <message>
        <source>%1 MAX</source>
        <extracomment>The accessible name of a row&apos;s MAX button; %1 is the row&apos;s label</extracomment>
        <translation>%1: MAKS</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <extracomment>A row&apos;s label on the Skills, Troops and Artifacts tabs; %1 is the slot&apos;s number</extracomment>
        <translation>Miejsce %1</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Heading over the skill level boxes</extracomment>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>%1 level</source>
        <extracomment>The accessible name of a skill row&apos;s level box; %1 is the row&apos;s label (&quot;Slot 1&quot;)</extracomment>
        <translation>%1: poziom</translation>
    </message>
    <message>
        <source>1 = Basic
2 = Advanced
3 = Expert</source>
        <extracomment>The legend of the skill level numbers, one per line</extracomment>
        <translation>1 = Podstawowy
2 = Zaawansowany
3 = Ekspert</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Heading over the troop creature boxes</extracomment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Heading over the troop amount boxes</extracomment>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <extracomment>The accessible name of a troop row&apos;s amount box; %1 is the row&apos;s label (&quot;Slot 1&quot;)</extracomment>
        <translation>%1: liczba</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>%1 forgotten</source>
        <extracomment>A spell a hero lost in an Update; %1 is the spell (&quot;Spell: Bless forgotten&quot;)</extracomment>
        <translation>%1 zapomniany</translation>
    </message>
    <message>
        <source>%1 learned</source>
        <extracomment>A spell a hero gained in an Update; %1 is the spell (&quot;Spell: Bless learned&quot;)</extracomment>
        <translation>%1 poznany</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>A building a castle lost in an Update; %1 is the building (&quot;Building: Tavern removed&quot;)</extracomment>
        <translation>%1 usunięty</translation>
    </message>
    <message>
        <source>%1 built</source>
        <extracomment>A building a castle gained in an Update; %1 is the building (&quot;Building: Tavern built&quot;)</extracomment>
        <translation>%1 zbudowany</translation>
    </message>
    <message>
        <source>%1 word</source>
        <extracomment>The whole dwelling word of a castle, shown in hex; %1 is &quot;Dwelling&quot;</extracomment>
        <translation>%1 (słowo)</translation>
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
        <translation>Nieznana</translation>
    </message>
    <message>
        <source>Player  %1 - %2</source>
        <extracomment>A player&apos;s line in the outline: %1 is the player&apos;s number, %2 the kingdom&apos;s name</extracomment>
        <translation>Gracz  %1 - %2</translation>
    </message>
    <message>
        <source>Heroes</source>
        <translation>Bohaterowie</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Zamki</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Surowce</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>A condition starts with a field, such as skill or gold.</source>
        <translation>Warunek zaczyna się od pola, np. skill lub gold.</translation>
    </message>
    <message>
        <source>No field is called &quot;%1&quot;.</source>
        <translation>Żadne pole nie nazywa się &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a comparison and a number after it, such as %1 &gt;= 10.</source>
        <extracomment>%1 is a field of a number, such as attack</extracomment>
        <translation>Po &quot;%1&quot; musi stać porównanie i liczba, np. %1 &gt;= 10.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs = or != and a name after it.</source>
        <extracomment>%1 is a field of a name, such as type</extracomment>
        <translation>Po &quot;%1&quot; musi stać = lub != i nazwa.</translation>
    </message>
    <message>
        <source>Expected &quot;and&quot; or the end of the line, found &quot;%1&quot;.</source>
        <extracomment>%1 is what a recipe holds after a condition where &quot;and&quot; or the line&apos;s end should be</extracomment>
        <translation>Oczekiwano &quot;and&quot; lub końca wiersza, znaleziono &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unexpected &quot;%1&quot;.</source>
        <translation>Nieoczekiwane &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>%1 (one of: %2)</source>
        <extracomment>After an error, the names a misspelt or shortened name could mean</extracomment>
        <translation>%1 (do wyboru: %2)</translation>
    </message>
    <message>
        <source>The quoted name has no closing quote.</source>
        <translation>Nazwa w cudzysłowie nie ma cudzysłowu zamykającego.</translation>
    </message>
    <message>
        <source>&quot;#&quot; needs a code after it, such as #23.</source>
        <translation>Po &quot;#&quot; musi stać kod, np. #23.</translation>
    </message>
    <message>
        <source>This is no number.</source>
        <translation>To nie jest liczba.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a name after it.</source>
        <translation>Po &quot;%1&quot; musi stać nazwa.</translation>
    </message>
    <message>
        <source>No %1 is called &quot;%2&quot;.</source>
        <extracomment>%1 is the field a recipe names (&quot;skill&quot;, &quot;troop&quot;), %2 the name typed</extracomment>
        <translation>Żaden %1 nie nazywa się &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>More than one %1 begins with &quot;%2&quot;.</source>
        <extracomment>%1 is the field a recipe names (&quot;skill&quot;, &quot;troop&quot;), %2 the beginning typed</extracomment>
        <translation>Więcej niż jeden %1 zaczyna się od &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The records of this line have no field &quot;%1&quot;.</source>
        <extracomment>%1 is a field a recipe names, such as gold</extracomment>
        <translation>Rekordy tego wiersza nie mają pola „%1”.</translation>
    </message>
    <message>
        <source>Expected &quot;:&quot; before the changes, found &quot;%1&quot;.</source>
        <translation>Przed zmianami oczekiwano „:”, znaleziono „%1”.</translation>
    </message>
    <message>
        <source>Expected &quot;,&quot; or the end of the line, found &quot;%1&quot;.</source>
        <translation>Oczekiwano „,” lub końca wiersza, znaleziono „%1”.</translation>
    </message>
    <message>
        <source>A line starts with a target: hero, heroes, castle, castles or resources.</source>
        <translation>Wiersz zaczyna się od celu: hero, heroes, castle, castles lub resources.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs an id from 0 to %2 or a quoted name.</source>
        <extracomment>%1 is &quot;hero&quot; or &quot;castle&quot;, %2 the highest id</extracomment>
        <translation>„%1” wymaga numeru od 0 do %2 lub nazwy w cudzysłowie.</translation>
    </message>
    <message>
        <source>Expected &quot;player&quot; after &quot;of&quot;.</source>
        <translation>Po „of” oczekiwano „player”.</translation>
    </message>
    <message>
        <source>A player is named by its number, 1 to 6, or its quoted name.</source>
        <translation>Gracza podaje się numerem od 1 do 6 lub nazwą w cudzysłowie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no Max button.</source>
        <extracomment>%1 is a field a recipe names, such as spell_points</extracomment>
        <translation>„%1” nie ma przycisku Max.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs =, += or -= and a number after it.</source>
        <extracomment>%1 is a field a recipe names, such as attack</extracomment>
        <translation>Po „%1” musi być =, += lub -= i liczba.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs = after it.</source>
        <extracomment>%1 is a field a recipe names, such as troop</extracomment>
        <translation>Po „%1” musi być =.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a slot number from 1 to %2.</source>
        <extracomment>%1 is a field a recipe names, such as troop; %2 its highest slot</extracomment>
        <translation>„%1” wymaga numeru miejsca od 1 do %2.</translation>
    </message>
    <message>
        <source>Expected all or none.</source>
        <translation>Oczekiwano all lub none.</translation>
    </message>
    <message>
        <source>Expected max.</source>
        <translation>Oczekiwano max.</translation>
    </message>
    <message>
        <source>A change starts with a field, such as attack or gold.</source>
        <translation>Zmiana zaczyna się od pola, np. attack lub gold.</translation>
    </message>
    <message>
        <source>The hero editor does not change a hero&apos;s class.</source>
        <extracomment>The hero editor shows a hero&apos;s class but has no box to change it</extracomment>
        <translation>Edytor bohatera nie zmienia klasy bohatera.</translation>
    </message>
    <message>
        <source>Expected a level: a number or none.</source>
        <translation>Oczekiwano poziomu: liczby lub none.</translation>
    </message>
    <message>
        <source>The hero editor does not empty an artifact slot.</source>
        <extracomment>The hero editor writes an artifact into a slot but never empties one</extracomment>
        <translation>Edytor bohatera nie opróżnia miejsca na artefakt.</translation>
    </message>
    <message>
        <source>Expected on or off.</source>
        <translation>Oczekiwano on lub off.</translation>
    </message>
    <message>
        <source>The castle editor has no option for type %1.</source>
        <extracomment>%1 is a castle type&apos;s code as typed, such as #9</extracomment>
        <translation>Edytor zamku nie ma opcji dla typu %1.</translation>
    </message>
    <message>
        <source>&quot;buildings&quot; needs +, - or = after it.</source>
        <translation>Po „buildings” musi być +, - lub =.</translation>
    </message>
    <message>
        <source>Expected none, built, upgraded or upgraded twice.</source>
        <translation>Oczekiwano none, built, upgraded lub upgraded twice.</translation>
    </message>
    <message>
        <source>Dwelling %1 cannot be upgraded so far.</source>
        <extracomment>%1 is a dwelling&apos;s number</extracomment>
        <translation>Siedliska %1 nie można tak ulepszyć.</translation>
    </message>
    <message>
        <source>The hero has no free skill slot for %1.</source>
        <extracomment>%1 is a skill&apos;s name</extracomment>
        <translation>Bohater nie ma wolnego miejsca na umiejętność %1.</translation>
    </message>
    <message>
        <source>The castle has no building called %1.</source>
        <extracomment>%1 is a building&apos;s caption, which in this castle names none of its boxes</extracomment>
        <translation>Zamek nie ma budynku o nazwie %1.</translation>
    </message>
    <message>
        <source>A castle of this type cannot build %1.</source>
        <extracomment>%1 is a building or a dwelling&apos;s upgrade that the castle&apos;s type rules out</extracomment>
        <translation>Zamek tego typu nie może zbudować %1.</translation>
    </message>
    <message>
        <source>The outline lists no record for %1.</source>
        <extracomment>%1 is a recipe&apos;s target as typed, such as hero &quot;Nobody&quot; or castles of player 5</extracomment>
        <translation>Konspekt nie zawiera rekordu dla %1.</translation>
    </message>
    <message>
        <source>More than one record is called &quot;%1&quot;.</source>
        <extracomment>%1 is a hero&apos;s or a castle&apos;s name as typed</extracomment>
        <translation>Więcej niż jeden rekord nazywa się „%1”.</translation>
    </message>
    <message>
        <source>The record does not lie inside the file.</source>
        <extracomment>A record a recipe picks that does not lie inside the file</extracomment>
        <translation>Rekord nie leży wewnątrz pliku.</translation>
    </message>
    <message>
        <source>%1 is left out: %2</source>
        <translation>%1 zostaje pominięty: %2</translation>
    </message>
    <message>
        <source>%1 is left out, its editor refuses it: %2</source>
        <translation>%1 zostaje pominięty, jego edytor tego nie przyjmuje: %2</translation>
    </message>
    <message>
        <source>These differences stay as they are:</source>
        <extracomment>A comment of a recipe made from a compare, before the differences its lines leave</extracomment>
        <translation>Te różnice pozostają bez zmian:</translation>
    </message>
</context>
<context>
    <name>RecordField</name>
    <message>
        <source>Owner</source>
        <translation>Właściciel</translation>
    </message>
    <message>
        <source>Castle type</source>
        <translation>Typ zamku</translation>
    </message>
    <message>
        <source>Garrison slot</source>
        <translation>Miejsce garnizonu</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Budynek</translation>
    </message>
    <message>
        <source>Dwelling</source>
        <translation>Siedlisko</translation>
    </message>
    <message>
        <source>Mage guild level</source>
        <translation>Poziom gildii magów</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Spell Points</source>
        <translation>Punkty magii</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Doświadczenie</translation>
    </message>
    <message>
        <source>Experience Points</source>
        <translation>Punkty doświadczenia</translation>
    </message>
    <message>
        <source>Attack Skill</source>
        <translation>Atak</translation>
    </message>
    <message>
        <source>Defense Skill</source>
        <translation>Obrona</translation>
    </message>
    <message>
        <source>Spell Power</source>
        <translation>Moc magiczna</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Wiedza</translation>
    </message>
    <message>
        <source>Troop slot</source>
        <translation>Miejsce oddziału</translation>
    </message>
    <message>
        <source>Skill slot</source>
        <translation>Miejsce umiejętności</translation>
    </message>
    <message>
        <source>Skill count</source>
        <translation>Liczba umiejętności</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Czar</translation>
    </message>
    <message>
        <source>Artifact slot</source>
        <translation>Miejsce artefaktu</translation>
    </message>
    <message>
        <source>Lumber</source>
        <translation>Drewno</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Rtęć</translation>
    </message>
    <message>
        <source>Ore</source>
        <translation>Ruda</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Siarka</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Kryształ</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Klejnoty</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>Klejnoty</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Złoto</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nazwa gracza</translation>
    </message>
    <message>
        <source>Hero count</source>
        <translation>Liczba bohaterów</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Bohater</translation>
    </message>
</context>
<context>
    <name>ShownValues</name>
    <message>
        <source>None</source>
        <extracomment>What a box or a line shows for an empty creature, artifact or skill slot
----------
What a box shows for an empty creature, artifact or skill slot</extracomment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A castle&apos;s owner; %1 is the player&apos;s number</extracomment>
        <translation>Gracz %1</translation>
    </message>
    <message>
        <source>not built</source>
        <extracomment>A castle&apos;s building or dwelling</extracomment>
        <translation>niezbudowany</translation>
    </message>
    <message>
        <source>built</source>
        <extracomment>A castle&apos;s building or dwelling</extracomment>
        <translation>zbudowany</translation>
    </message>
    <message>
        <source>upgraded</source>
        <translation>ulepszony</translation>
    </message>
    <message>
        <source>upgraded twice</source>
        <translation>ulepszony dwukrotnie</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>An empty list of a castle&apos;s buildings or dwellings</extracomment>
        <translation>brak</translation>
    </message>
    <message>
        <source>known</source>
        <extracomment>A hero&apos;s spell</extracomment>
        <translation>znany</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>Troop %1</source>
        <extracomment>A castle&apos;s dwelling in a list; %1 is its number</extracomment>
        <translation>Oddział %1</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>Current File: </source>
        <translation>Plik: </translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (tylko odczyt)</translation>
    </message>
    <message>
        <source>Current Player: </source>
        <translation>Gracz: </translation>
    </message>
    <message>
        <source>The record lies beyond the end of the file. Nothing was written.</source>
        <translation>Rekord leży za końcem pliku. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is read-only. Nothing was written.</source>
        <translation>Nie można zapisać %1: plik jest tylko do odczytu. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>%1 is no longer there: another program has removed or renamed it since it was opened. %2</source>
        <translation>Pliku %1 już nie ma: inny program usunął go lub zmienił jego nazwę od chwili otwarcia. %2</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Nic nie zapisano.</translation>
    </message>
    <message>
        <source>Open it again from where it is now.</source>
        <translation>Otwórz go ponownie z miejsca, w którym jest teraz.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since this editor read it: the game or another program has written to it or replaced it.

Write Anyway writes the values shown here over it; Cancel writes nothing.</source>
        <translation>Plik %1 zmienił się na dysku, odkąd ten edytor go odczytał: gra lub inny program coś do niego zapisał albo go zastąpił.

„Zapisz mimo to” zapisuje na nim wartości pokazane tutaj; „Anuluj” niczego nie zapisuje.</translation>
    </message>
    <message>
        <source>Write Anyway</source>
        <translation>Zapisz mimo to</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 has changed on disk where %2 would write, since this program wrote there: the game or another program has written to it.

Write Anyway writes over it; Cancel writes nothing.</source>
        <translation>Plik %1 zmienił się na dysku w miejscu, w którym „%2” by zapisało, odkąd ten program tam zapisał: gra lub inny program coś tam zapisał.

„Zapisz mimo to” zapisuje na tym; „Anuluj” niczego nie zapisuje.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since the list of players was made. It has been read again and the list rebuilt: choose the line once more.</source>
        <translation>Plik %1 zmienił się na dysku od utworzenia listy graczy. Odczytano go ponownie i odbudowano listę: wybierz wiersz jeszcze raz.</translation>
    </message>
    <message>
        <source>

The Update was only partly written: some of its values are in the file and the others are not.</source>
        <translation>

Zmiany zapisano tylko częściowo: część wartości jest w pliku, a pozostałe nie.</translation>
    </message>
    <message>
        <source>

Nothing was written.</source>
        <translation>

Nic nie zapisano.</translation>
    </message>
    <message>
        <source>Current File: None</source>
        <translation>Plik: brak</translation>
    </message>
    <message>
        <source>Updated %1: 1 value</source>
        <extracomment>The status bar after an Update; %1 names the record (&quot;Lord Kilburn - Knight&quot;), %2 the number of values</extracomment>
        <translation>Zastosowano %1: 1 wartość</translation>
    </message>
    <message>
        <source>Updated %1: %2 values</source>
        <translation>Zastosowano %1: wartości: %2</translation>
    </message>
    <message>
        <source>Undid %1: 1 value</source>
        <translation>Cofnięto %1: 1 wartość</translation>
    </message>
    <message>
        <source>Undid %1: %2 values</source>
        <translation>Cofnięto %1: wartości: %2</translation>
    </message>
    <message>
        <source>Redid %1: 1 value</source>
        <translation>Ponowiono %1: 1 wartość</translation>
    </message>
    <message>
        <source>Redid %1: %2 values</source>
        <translation>Ponowiono %1: wartości: %2</translation>
    </message>
    <message>
        <source>Fixed %1: 1 value</source>
        <translation>Poprawiono %1: 1 wartość</translation>
    </message>
    <message>
        <source>Fixed %1: %2 values</source>
        <translation>Poprawiono %1: wartości: %2</translation>
    </message>
    <message>
        <source>Applied %1: 1 value</source>
        <extracomment>The status bar after a recipe&apos;s Apply; %1 names what it wrote (&quot;Change many: 3 records&quot;)</extracomment>
        <translation>Zastosowano %1: 1 wartość</translation>
    </message>
    <message>
        <source>Applied %1: %2 values</source>
        <translation>Zastosowano %1: %2 wartości</translation>
    </message>
</context>
<context>
    <name>TroopRule</name>
    <message>
        <source>No Troop Type</source>
        <translation>Brak typu oddziału</translation>
    </message>
    <message>
        <source>No Troop Amount</source>
        <translation>Brak liczebności oddziału</translation>
    </message>
    <message>
        <source>Unknown Troop Type</source>
        <translation>Nieznany typ oddziału</translation>
    </message>
    <message>
        <source>Slot %1 Error - %2</source>
        <extracomment>A troop row&apos;s fault: %1 is the slot&apos;s number, %2 the fault (&quot;No Troop Type&quot;)</extracomment>
        <translation>Błąd w miejscu %1 - %2</translation>
    </message>
    <message>
        <source>Amount Is Not A Number</source>
        <translation>Wpisana liczba jest nieprawidłowa</translation>
    </message>
    <message>
        <source>Amount Must Be From -32768 To 32767</source>
        <translation>Liczba musi wynosić od -32768 do 32767</translation>
    </message>
    <message>
        <source>Amount Is Not a Number</source>
        <translation>Wpisana liczba jest nieprawidłowa</translation>
    </message>
    <message>
        <source>Amount Out of Range (-32768 - 32767)</source>
        <translation>Liczba poza zakresem (-32768 - 32767)</translation>
    </message>
    <message>
        <source>Amount Below 0</source>
        <extracomment>A hero&apos;s troop amount below 0, which the game reads as an empty slot</extracomment>
        <translation>Liczba poniżej 0</translation>
    </message>
    <message>
        <source>No Creature Named &quot;%1&quot;</source>
        <extracomment>A troop row&apos;s creature text that names no creature of the list; %1 is the text</extracomment>
        <translation>Brak stworzenia o nazwie „%1”</translation>
    </message>
</context>
<context>
    <name>oskelin::CastleEditor</name>
    <message>
        <source>Mage Level Error - Enter A Number From 0 To 255</source>
        <translation>Błąd poziomu gildii - wpisz liczbę od 0 do 255</translation>
    </message>
    <message>
        <source>Troop 1</source>
        <translation>Oddział 1</translation>
    </message>
    <message>
        <source>Troop 2</source>
        <translation>Oddział 2</translation>
    </message>
    <message>
        <source>Troop 3</source>
        <translation>Oddział 3</translation>
    </message>
    <message>
        <source>Troop 4</source>
        <translation>Oddział 4</translation>
    </message>
    <message>
        <source>Troop 5</source>
        <translation>Oddział 5</translation>
    </message>
    <message>
        <source>Troop 6</source>
        <translation>Oddział 6</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Ulepsz.</translation>
    </message>
    <message>
        <source>Upgrade 2</source>
        <translation>Ulepsz. 2</translation>
    </message>
    <message>
        <source>Players Castle         Oskelin Ver %1</source>
        <extracomment>The castle editor&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>Zamek gracza         Oskelin wer. %1</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Heading over the garrison&apos;s creature boxes</extracomment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Heading over the garrison&apos;s amount boxes</extracomment>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <extracomment>A garrison row&apos;s label; %1 is the slot&apos;s number</extracomment>
        <translation>Miejsce %1</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <extracomment>The accessible name of a garrison row&apos;s amount box; %1 is the row&apos;s label (&quot;Slot 1&quot;)</extracomment>
        <translation>%1: liczba</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>Button that fills in the largest amount</extracomment>
        <translation>Maks</translation>
    </message>
    <message>
        <source>%1 Max</source>
        <extracomment>The accessible name of a garrison row&apos;s Max button; %1 is the row&apos;s label (&quot;Slot 1&quot;)</extracomment>
        <translation>%1: Maks</translation>
    </message>
    <message>
        <source>Castle Type:</source>
        <translation>Typ zamku:</translation>
    </message>
    <message>
        <source>Castle Buildings:</source>
        <translation>Budynki:</translation>
    </message>
    <message>
        <source>Troop Buildings:</source>
        <translation>Siedliska:</translation>
    </message>
    <message>
        <source>Mage Level</source>
        <translation>Poziom gildii</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Current Castle: </source>
        <translation>Zamek: </translation>
    </message>
</context>
<context>
    <name>oskelin::CheckForm</name>
    <message>
        <source>Check Save       Oskelin Ver %1</source>
        <translation>Sprawdzanie zapisu       Oskelin wer. %1</translation>
    </message>
    <message>
        <source>F&amp;indings, by player and record:</source>
        <translation>&amp;Wyniki według gracza i rekordu:</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Findings, by player and record</source>
        <translation>Wyniki według gracza i rekordu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Fix</source>
        <translation>&amp;Napraw</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Open the record&apos;s editor</source>
        <translation>Otwórz edytor rekordu</translation>
    </message>
    <message>
        <source>Fix the record as an Update would</source>
        <translation>Napraw rekord tak, jak zrobiłoby to „Zastosuj”</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Nie znaleziono problemów.</translation>
    </message>
    <message>
        <source>Findings: %1 structure, %2 refused, %3 rewritten.</source>
        <translation>Wyniki: struktura %1, odrzucone %2, przepisane %3.</translation>
    </message>
    <message>
        <source>Under no player</source>
        <translation>Bez gracza</translation>
    </message>
    <message>
        <source>Player  %1 - %2</source>
        <translation>Gracz  %1 - %2</translation>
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
        <translation>puste</translation>
    </message>
    <message>
        <source>Compare Saves       Oskelin Ver %1</source>
        <translation>Porównanie zapisów       Oskelin wer. %1</translation>
    </message>
    <message>
        <source>&amp;Differences, by player and record:</source>
        <translation>&amp;Różnice według gracza i rekordu:</translation>
    </message>
    <message>
        <source>Differences, by player and record</source>
        <translation>Różnice według gracza i rekordu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The saves are the same.</source>
        <translation>Zapisy są identyczne.</translation>
    </message>
    <message>
        <source>Values that differ: %1. Other bytes that differ: %2.</source>
        <translation>Różniące się wartości: %1. Inne różniące się bajty: %2.</translation>
    </message>
    <message>
        <source>The files&apos; sizes differ: %1 bytes in the open save, %2 in the other.</source>
        <translation>Rozmiary plików się różnią: %1 bajtów w otwartym zapisie, %2 w drugim.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Open save %1</source>
        <translation>Otwarty zapis %1</translation>
    </message>
    <message>
        <source>Other save %1</source>
        <translation>Drugi zapis %1</translation>
    </message>
    <message>
        <source>Under no player</source>
        <translation>Bez gracza</translation>
    </message>
    <message>
        <source>Bytes outside every field</source>
        <translation>Bajty poza polami</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Offset %1</source>
        <translation>Offset %1</translation>
    </message>
    <message>
        <source>&amp;Take</source>
        <translation>&amp;Weź</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Take the selected differences from the other save</source>
        <translation>Weź zaznaczone różnice z drugiego zapisu</translation>
    </message>
    <message>
        <source>Open the record&apos;s editor</source>
        <translation>Otwórz edytor rekordu</translation>
    </message>
</context>
<context>
    <name>oskelin::EditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historia...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>The Edit menu&apos;s Undo with what it takes back: &quot;&amp;Undo Resources of Player 1 - Ironfist&quot;</extracomment>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Znajdź</translation>
    </message>
</context>
<context>
    <name>oskelin::HeroEditor</name>
    <message>
        <source>Hero Settings       Oskelin Ver %1</source>
        <extracomment>The hero editor&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>Ustawienia bohatera       Oskelin wer. %1</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <extracomment>The hero editor&apos;s tabs</extracomment>
        <translation>Artefakty</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Atrybuty</translation>
    </message>
    <message>
        <source>Troops</source>
        <translation>Oddziały</translation>
    </message>
    <message>
        <source>Non-Combat Spells</source>
        <translation>Czary poza walką</translation>
    </message>
    <message>
        <source>Combat Spells</source>
        <translation>Czary bojowe</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Umiejętności</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Current Hero: </source>
        <translation>Bohater: </translation>
    </message>
</context>
<context>
    <name>oskelin::HistoryForm</name>
    <message>
        <source> (undone)</source>
        <translation> (cofnięta)</translation>
    </message>
    <message>
        <source> (partly undone)</source>
        <translation> (częściowo cofnięta)</translation>
    </message>
    <message>
        <source>no value changed</source>
        <translation>żadna wartość się nie zmieniła</translation>
    </message>
    <message>
        <source>History of Updates       Oskelin Ver %1</source>
        <extracomment>The History window&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>Historia zmian       Oskelin wer. %1</translation>
    </message>
    <message>
        <source>&amp;Updates since the file was opened, oldest first:</source>
        <translation>&amp;Zmiany od otwarcia pliku, od najstarszej:</translation>
    </message>
    <message>
        <source>Updates since the file was opened, oldest first</source>
        <translation>Zmiany od otwarcia pliku, od najstarszej</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>oskelin::MainForm</name>
    <message>
        <source>Regular (*.GM1)</source>
        <translation>Zwykła (*.GM1)</translation>
    </message>
    <message>
        <source>CAMPAIGN (*.GMC)</source>
        <translation>KAMPANIA (*.GMC)</translation>
    </message>
    <message>
        <source>            Oskelin - Ver %1    Main Screen</source>
        <extracomment>The main window&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>            Oskelin - wer. %1    Ekran główny</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>Po&amp;równaj z...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Zamknij plik</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Zakończ program</translation>
    </message>
    <message>
        <source>Heroes of Might And Magic II Saved Game Editor</source>
        <extracomment>The main window&apos;s title: the game&apos;s name stays as it is</extracomment>
        <translation>Edytor zapisów gry Heroes of Might And Magic II</translation>
    </message>
    <message>
        <source>List of All Players</source>
        <translation>Lista graczy</translation>
    </message>
    <message>
        <source>Open Saved Game For Editing</source>
        <translation>Otwórz zapis gry do edycji</translation>
    </message>
    <message>
        <source>Use Plus and Minus signs to Expand and Contract List</source>
        <translation>Znaki plus i minus rozwijają i zwijają listę</translation>
    </message>
    <message>
        <source>Double Click on Hero, Castle or Resource to Edit</source>
        <translation>Kliknij dwukrotnie bohatera, zamek lub surowce, aby je edytować</translation>
    </message>
    <message>
        <source>Drop one saved game at a time.</source>
        <translation>Upuść tylko jeden zapis gry naraz.</translation>
    </message>
    <message>
        <source>Only a saved game file on this computer can be dropped here.</source>
        <translation>Tutaj można upuścić tylko plik zapisu gry z tego komputera.</translation>
    </message>
    <message>
        <source>Drop a saved game, not a folder.</source>
        <translation>Upuść zapis gry, a nie folder.</translation>
    </message>
    <message>
        <source>Oskelin Help</source>
        <translation>Pomoc programu Oskelin</translation>
    </message>
    <message>
        <source>Compare With Saved Game</source>
        <translation>Porównaj z zapisem gry</translation>
    </message>
    <message>
        <source>%1 is a regular save and %2 a campaign save. A regular and a campaign save are not compared: their records lie at other places.</source>
        <translation>%1 to zwykły zapis, a %2 to zapis kampanii. Zwykłego zapisu i zapisu kampanii się nie porównuje: ich rekordy leżą w innych miejscach.</translation>
    </message>
    <message>
        <source>Resources of Player %1 - %2</source>
        <extracomment>The name of an Update of a player&apos;s resources: %1 the player&apos;s number, %2 the kingdom</extracomment>
        <translation>Surowce gracza %1 - %2</translation>
    </message>
    <message>
        <source>&amp;Check Save...</source>
        <translation>&amp;Sprawdź zapis...</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Napraw</translation>
    </message>
    <message>
        <source>Fix removes %1 from %2, as an Update would. Fix it?</source>
        <translation>%2: „Napraw” usunie %1, tak jak zrobiłoby to „Zastosuj”. Naprawić?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Filter: a name, or skill Luck</source>
        <extracomment>The filter box&apos;s text while it is empty; &quot;skill Luck&quot; is a condition as typed, and stays as it is</extracomment>
        <translation>Filtr: nazwa lub skill Luck</translation>
    </message>
    <message>
        <source>Filter the outline</source>
        <translation>Filtruj listę</translation>
    </message>
    <message>
        <source>Keeps the lines whose text holds the words typed, or the records that match conditions such as skill Luck, gold &lt; 1000 or type = Knight, joined by and.</source>
        <extracomment>&quot;skill Luck&quot;, &quot;gold &lt; 1000&quot;, &quot;type = Knight&quot; and &quot;and&quot; are typed as they stand</extracomment>
        <translation>Zostawia wiersze, których tekst zawiera wpisane słowa, lub rekordy spełniające warunki takie jak skill Luck, gold &lt; 1000 czy type = Knight, połączone przez and.</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>&amp;Rozwiń wszystko</translation>
    </message>
    <message>
        <source>&amp;Collapse All</source>
        <translation>&amp;Zwiń wszystko</translation>
    </message>
    <message>
        <source>C&amp;hange Many...</source>
        <translation>&amp;Zmień wiele...</translation>
    </message>
    <message>
        <source>No editor can set what is selected: there is nothing to take.</source>
        <translation>Żaden edytor nie może ustawić tego, co zaznaczone: nie ma czego wziąć.</translation>
    </message>
    <message>
        <source>Change many: %1 records</source>
        <translation>Zmiana wielu: %1 rekordów</translation>
    </message>
</context>
<context>
    <name>oskelin::RecipeForm</name>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>Change Many       Oskelin Ver %1</source>
        <translation>Zmień wiele       Oskelin Ver %1</translation>
    </message>
    <message>
        <source>Ready re&amp;cipes to start from:</source>
        <translation>&amp;Gotowe przepisy na początek:</translation>
    </message>
    <message>
        <source>Ready recipes to start from</source>
        <translation>Gotowe przepisy na początek</translation>
    </message>
    <message>
        <source>&amp;Recipe, one line per target (&quot;resources of player 1: gold = max&quot;):</source>
        <translation>&amp;Przepis, jeden wiersz na cel (&quot;resources of player 1: gold = max&quot;):</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Przepis</translation>
    </message>
    <message>
        <source>&amp;What the recipe would change, by record:</source>
        <translation>&amp;Co przepis by zmienił, według rekordu:</translation>
    </message>
    <message>
        <source>What the recipe would change, by record</source>
        <translation>Co przepis by zmienił, według rekordu</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Potem</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message>
        <source>Apply the recipe to the save</source>
        <translation>Zastosuj przepis do zapisu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Every resource of a player to Max</source>
        <translation>Wszystkie surowce gracza na Max</translation>
    </message>
    <message>
        <source>Every spell to every hero of a player</source>
        <translation>Każdy czar dla każdego bohatera gracza</translation>
    </message>
    <message>
        <source>Every building and dwelling in a castle</source>
        <translation>Każdy budynek i siedlisko w zamku</translation>
    </message>
    <message>
        <source>Every troop count of a player&apos;s heroes to Max</source>
        <translation>Każda liczebność oddziałów bohaterów gracza na Max</translation>
    </message>
    <message>
        <source>Type a recipe, or start from a ready one.</source>
        <translation>Wpisz przepis albo zacznij od gotowego.</translation>
    </message>
    <message>
        <source>No save is open.</source>
        <translation>Żaden zapis nie jest otwarty.</translation>
    </message>
    <message>
        <source>The recipe cannot be read: nothing would be written.</source>
        <translation>Nie można odczytać przepisu: nic nie zostałoby zapisane.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Odrzucono: %1</translation>
    </message>
    <message>
        <source>Records refused: %1. Nothing would be written.</source>
        <translation>Odrzucone rekordy: %1. Nic nie zostałoby zapisane.</translation>
    </message>
    <message>
        <source>Nothing would change.</source>
        <translation>Nic by się nie zmieniło.</translation>
    </message>
    <message>
        <source>Values that would change: %1, in records: %2.</source>
        <translation>Wartości, które by się zmieniły: %1, w rekordach: %2.</translation>
    </message>
</context>
<context>
    <name>oskelin::ResourceEditor</name>
    <message>
        <source>Lumber:</source>
        <translation>Drewno:</translation>
    </message>
    <message>
        <source>Mercury:</source>
        <translation>Rtęć:</translation>
    </message>
    <message>
        <source>Ore:</source>
        <translation>Ruda:</translation>
    </message>
    <message>
        <source>Sulfur:</source>
        <translation>Siarka:</translation>
    </message>
    <message>
        <source>Crystal:</source>
        <translation>Kryształ:</translation>
    </message>
    <message>
        <source>Gems:</source>
        <translation>Klejnoty:</translation>
    </message>
    <message>
        <source>Gold:</source>
        <translation>Złoto:</translation>
    </message>
    <message>
        <source>Players Resources               Oskelin Ver %1</source>
        <extracomment>The resource editor&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>Surowce gracza               Oskelin wer. %1</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>Button that fills in the largest amount</extracomment>
        <translation>Maks</translation>
    </message>
    <message>
        <source>%1 Max</source>
        <extracomment>The accessible name of a row&apos;s Max button; %1 is the resource (&quot;Gold&quot;)</extracomment>
        <translation>%1: Maks</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
