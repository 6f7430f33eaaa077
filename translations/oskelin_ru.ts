<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Check</name>
    <message>
        <source>%1: %2 %3 lies outside %4 to %5; the hero editor refuses an Update until it is corrected.</source>
        <extracomment>%1 the hero, %2 the field, %3 its value, %4 and %5 the lowest and highest the editor takes</extracomment>
        <translation>%1: %2 %3 вне диапазона от %4 до %5; редактор героя не примет «Применить», пока значение не исправлено.</translation>
    </message>
    <message>
        <source>%1: troop slot %2 holds %3 of creature code %4, which names no creature (0 to %5); the hero editor refuses an Update until it is corrected.</source>
        <translation>%1: ячейка отряда %2 содержит отряд численностью %3 с кодом существа %4, которому не соответствует ни одно существо (от 0 до %5); редактор героя не примет «Применить», пока значение не исправлено.</translation>
    </message>
    <message>
        <source>%1: garrison slot %2 holds %3 of creature code %4, which names no creature (0 to %5); the castle editor refuses an Update until it is corrected.</source>
        <translation>%1: ячейка гарнизона %2 содержит отряд численностью %3 с кодом существа %4, которому не соответствует ни одно существо (от 0 до %5); редактор замка не примет «Применить», пока значение не исправлено.</translation>
    </message>
    <message>
        <source>%1: %2 %3 lies outside %4 to %5; the resource editor refuses an Update until it is corrected.</source>
        <translation>%1: %2 %3 вне диапазона от %4 до %5; редактор ресурсов не примет «Применить», пока значение не исправлено.</translation>
    </message>
    <message>
        <source>%1: the class code is %2, above %3; no class has it.</source>
        <translation>%1: код класса равен %2, больше %3; такого класса нет.</translation>
    </message>
    <message>
        <source>%1: artifact slot %2 holds code %3, which names no artifact (0 to %4, or 255 for an empty slot).</source>
        <translation>%1: ячейка артефакта %2 содержит код %3, которому не соответствует ни один артефакт (от 0 до %4 или 255 для пустой ячейки).</translation>
    </message>
    <message>
        <source>%1: the flag of the combat spell %2 holds %3, neither 0 nor 1; the hero editor shows it known and an Update keeps it.</source>
        <translation>%1: флаг боевого заклинания %2 содержит %3, не 0 и не 1; редактор героя показывает его известным, а «Применить» его сохраняет.</translation>
    </message>
    <message>
        <source>%1: the flag of the non-combat spell %2 holds %3, neither 0 nor 1; the hero editor shows it known and an Update keeps it.</source>
        <translation>%1: флаг небоевого заклинания %2 содержит %3, не 0 и не 1; редактор героя показывает его известным, а «Применить» его сохраняет.</translation>
    </message>
    <message>
        <source>%1: troop slot %2 holds a count of %3; an Update writes %4, an empty slot.</source>
        <translation>%1: ячейка отряда %2 содержит численность %3; «Применить» запишет %4 — пустую ячейку.</translation>
    </message>
    <message>
        <source>%1: the skill %2 has slot byte %3, which names no slot (1 to %4); an Update writes 0 and removes the skill.</source>
        <translation>%1: у навыка %2 байт ячейки равен %3, что не обозначает ни одной ячейки (от 1 до %4); «Применить» запишет 0 и уберёт навык.</translation>
    </message>
    <message>
        <source>%1: the skill %2 stands in skill slot %3, which %4 holds too; an Update writes %5 and removes %2.</source>
        <extracomment>%4 is the skill the slot shows, or &quot;another skill&quot;</extracomment>
        <translation>%1: навык %2 стоит в ячейке навыка %3, которую занимает и %4; «Применить» запишет %5 и уберёт %2.</translation>
    </message>
    <message>
        <source>another skill</source>
        <translation>другой навык</translation>
    </message>
    <message>
        <source>%1: a level of %2 is stored for the skill %3, which the hero does not hold in any slot; an Update writes %4.</source>
        <translation>%1: для навыка %3, которого у героя нет ни в одной ячейке, хранится уровень %2; «Применить» запишет %4.</translation>
    </message>
    <message>
        <source>%1: the skill count byte holds %2, but the hero holds %3 skill; an Update writes %3.</source>
        <translation>%1: байт числа навыков содержит %2, но навыков у героя: %3; «Применить» запишет %3.</translation>
    </message>
    <message>
        <source>%1: the skill count byte holds %2, but the hero holds %3 skills; an Update writes %3.</source>
        <translation>%1: байт числа навыков содержит %2, но навыков у героя: %3; «Применить» запишет %3.</translation>
    </message>
    <message>
        <source>%1: %2 holds %3; an Update writes %4.</source>
        <translation>%1: %2 содержит %3; «Применить» запишет %4.</translation>
    </message>
    <message>
        <source>a dwelling is stored in two bits</source>
        <translation>жилище хранится в двух битах</translation>
    </message>
    <message>
        <source>a %1 castle does not allow every upgrade built</source>
        <translation>замок типа %1 допускает не все построенные улучшения</translation>
    </message>
    <message>
        <source>%1: the dwellings are stored as %2</source>
        <extracomment>Followed by the reasons, each after &quot;: &quot; or &quot;, and &quot;, and then by &quot;; an Update writes %1.&quot;</extracomment>
        <translation>%1: жилища хранятся как %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, а также </translation>
    </message>
    <message>
        <source>; an Update writes %1.</source>
        <translation>; «Применить» запишет %1.</translation>
    </message>
    <message>
        <source>%1: a tavern is built, which a %2 castle does not allow; an Update writes the building word %3 in place of %4 and removes the tavern.</source>
        <translation>%1: построена постройка Tavern, которую замок типа %2 не допускает; «Применить» запишет слово построек %3 вместо %4 и уберёт Tavern.</translation>
    </message>
    <message>
        <source>the second upgrade of Troop %1</source>
        <translation>второе улучшение Отряда %1</translation>
    </message>
    <message>
        <source>both upgrades of Troop %1</source>
        <translation>оба улучшения Отряда %1</translation>
    </message>
    <message>
        <source>the upgrade of Troop %1</source>
        <translation>улучшение Отряда %1</translation>
    </message>
    <message>
        <source>Resources of Player %1 - %2</source>
        <translation>Ресурсы игрока %1 - %2</translation>
    </message>
    <message>
        <source>Kingdom of Player %1 - %2</source>
        <translation>Королевство игрока %1 - %2</translation>
    </message>
    <message>
        <source>structure</source>
        <translation>структура</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>отклонено</translation>
    </message>
    <message>
        <source>rewritten</source>
        <translation>перезаписано</translation>
    </message>
    <message>
        <source>Player names</source>
        <translation>Имена игроков</translation>
    </message>
    <message>
        <source>Player %1: the name place holds no end byte (0 or space) in its %2 bytes, so the name %3 runs into the next place.</source>
        <translation>Игрок %1: в позиции имени нет байта конца (0 или пробела) среди её %2 байт, поэтому имя %3 заходит в следующую позицию.</translation>
    </message>
    <message>
        <source>Player %1 - %2: the hero count is %3, above the %4 hero places of a kingdom; the outline shows %4 heroes.</source>
        <translation>Игрок %1 - %2: число героев равно %3, больше чем %4 позиций героев королевства; список показывает %4 героев.</translation>
    </message>
    <message>
        <source>Player %1 - %2: hero place %3 holds hero id %4, above %5; no hero record has it.</source>
        <translation>Игрок %1 - %2: позиция героя %3 содержит id героя %4, больше %5; такой записи героя нет.</translation>
    </message>
    <message>
        <source>Player %1 - %2: hero place %3 lists %4 (id %5), whom %6 lists already; the hero is checked once, under player %7.</source>
        <extracomment>%5 is &quot;this kingdom&quot; or &quot;player N&quot;; %6 the player whose kingdom lists the hero first</extracomment>
        <translation>Игрок %1 - %2: позиция героя %3 называет %4 (id %5), которого уже называет %6; герой проверяется один раз, под игроком %7.</translation>
    </message>
    <message>
        <source>this kingdom</source>
        <translation>это королевство</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>игрок %1</translation>
    </message>
    <message>
        <source>%1: the castle type code is %2, above %3; the castle editor selects no type and applies no type&apos;s rules.</source>
        <translation>%1: код типа замка равен %2, больше %3; редактор замка не выбирает тип и не применяет правила типа.</translation>
    </message>
    <message>
        <source>Player name place %1 holds the name %2 after the empty place %3; the outline shows no player from the empty place on.</source>
        <translation>Позиция имени игрока %1 содержит имя %2 после пустой позиции %3; список не показывает игроков начиная с пустой позиции.</translation>
    </message>
    <message>
        <source>Castle places</source>
        <translation>Позиции замков</translation>
    </message>
    <message>
        <source>Castle place %1 holds no name, but castle place %2 holds %3; the outline shows no castle from place %1 on.</source>
        <translation>Позиция замка %1 без имени, но позиция замка %2 содержит %3; список не показывает замки начиная с позиции %1.</translation>
    </message>
    <message>
        <source>%1: the owner byte holds %2, which names no player (0 to %3, or 255 for none); the outline shows the castle under no player.</source>
        <translation>%1: байт владельца содержит %2, что не обозначает ни одного игрока (от 0 до %3 или 255 — нет владельца); список не показывает замок ни под одним игроком.</translation>
    </message>
    <message>
        <source>%1: the owner byte names player %2, but the save lists %3 player; the outline shows the castle under no player.</source>
        <translation>%1: байт владельца указывает игрока %2, но число игроков в сохранении — %3; список не показывает замок ни под одним игроком.</translation>
    </message>
    <message>
        <source>%1: the owner byte names player %2, but the save lists %3 players; the outline shows the castle under no player.</source>
        <translation>%1: байт владельца указывает игрока %2, но число игроков в сохранении — %3; список не показывает замок ни под одним игроком.</translation>
    </message>
    <message>
        <source>%1: the castle type code is %2, above %3; no castle type has it.</source>
        <translation>%1: код типа замка равен %2, больше %3; такого типа замка нет.</translation>
    </message>
    <message>
        <source>the skill %1</source>
        <translation>навык %1</translation>
    </message>
    <message>
        <source>the tavern</source>
        <translation>постройку Tavern</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>Skill slots</source>
        <extracomment>More than one of a hero&apos;s skill slots: &quot;Skill slots 1, 2 and 4&quot;</extracomment>
        <translation>Ячейки навыков</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>The last two of a list of slot numbers: &quot;1, 2 and 4&quot;</extracomment>
        <translation> и </translation>
    </message>
    <message>
        <source>Kingdom</source>
        <translation>Королевство</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ресурсы</translation>
    </message>
    <message>
        <source>code</source>
        <translation>код</translation>
    </message>
    <message>
        <source>count</source>
        <translation>количество</translation>
    </message>
    <message>
        <source>level</source>
        <translation>уровень</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>ячейка</translation>
    </message>
    <message>
        <source>Skill %1</source>
        <extracomment>A skill of a hero; %1 is the skill</extracomment>
        <translation>Навык %1</translation>
    </message>
    <message>
        <source>in no slot</source>
        <extracomment>A skill that stands in none of a hero&apos;s slots</extracomment>
        <translation>ни в одной ячейке</translation>
    </message>
    <message>
        <source>Castle %1</source>
        <extracomment>A castle without a name; %1 is its number</extracomment>
        <translation>Замок %1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>The player a difference belongs to; %1 is the player&apos;s number</extracomment>
        <translation>Игрок %1</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A file&apos;s size; %1 is the number of bytes</extracomment>
        <translation>%1 байт</translation>
    </message>
</context>
<context>
    <name>EditorMessages</name>
    <message>
        <source>Skill Slot %1 Error - %2</source>
        <extracomment>A skill row&apos;s fault: %1 is the slot&apos;s number, %2 the fault</extracomment>
        <translation>Ошибка в ячейке навыка %1 - %2</translation>
    </message>
    <message>
        <source>%1 Value Out of Range (%2 - %3)</source>
        <translation>%1: значение вне диапазона (%2 - %3)</translation>
    </message>
    <message>
        <source>Level Is Not a Number</source>
        <translation>Уровень не является числом</translation>
    </message>
    <message>
        <source>Level Out of Range (0 - %1)</source>
        <translation>Уровень вне диапазона (0 - %1)</translation>
    </message>
    <message>
        <source>%1 Is Also in Skill Slot %2</source>
        <translation>%1 также есть в ячейке навыка %2</translation>
    </message>
    <message>
        <source>%1 Value Is Not a Number</source>
        <translation>%1: значение не является числом</translation>
    </message>
    <message>
        <source>%1 Value Out of Range (0 - %2)</source>
        <translation>%1: значение вне диапазона (0 - %2)</translation>
    </message>
    <message>
        <source>No Skill Named &quot;%1&quot;</source>
        <extracomment>A skill row&apos;s text that names no skill of the list; %1 is the text</extracomment>
        <translation>Нет навыка с именем «%1»</translation>
    </message>
    <message>
        <source>Artifact Slot %1 Error - No Artifact Named &quot;%2&quot;</source>
        <extracomment>An artifact box&apos;s text that names no artifact of the list; %1 the slot, %2 the text</extracomment>
        <translation>Ошибка в ячейке артефакта %1 - Нет артефакта с именем «%2»</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>the castle&apos;s record</source>
        <translation>запись замка</translation>
    </message>
    <message>
        <source>the hero&apos;s record</source>
        <translation>запись героя</translation>
    </message>
    <message>
        <source>the player&apos;s resources</source>
        <translation>ресурсы игрока</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>Cannot check %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Не удаётся проверить %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1 to %2: it lies beyond the end of the file</source>
        <extracomment>%1 is what would be written (&quot;the castle&apos;s record&quot;), %2 the file&apos;s path</extracomment>
        <translation>Не удаётся записать %1 в %2: данные выходят за конец файла</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is read-only</source>
        <translation>Не удаётся записать %1: файл доступен только для чтения</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
</context>
<context>
    <name>HeroTabs</name>
    <message>
        <source>Attack Skill:</source>
        <translation>Атака:</translation>
    </message>
    <message>
        <source>Defense Skill:</source>
        <translation>Защита:</translation>
    </message>
    <message>
        <source>Spell Power:</source>
        <translation>Сила магии:</translation>
    </message>
    <message>
        <source>Knowledge:</source>
        <translation>Знания:</translation>
    </message>
    <message>
        <source>Experience Points:</source>
        <translation>Очки опыта:</translation>
    </message>
    <message>
        <source>Spell Points:</source>
        <translation>Очки магии:</translation>
    </message>
    <message>
        <source>MAX</source>
        <extracomment>Button that fills in the largest value</extracomment>
        <translation>МАКС</translation>
    </message>
    <message>
        <source>%1 MAX</source>
        <extracomment>The accessible name of a row&apos;s MAX button; %1 is the row&apos;s label</extracomment>
        <translation>%1: МАКС</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <extracomment>A row&apos;s label on the Skills, Troops and Artifacts tabs; %1 is the slot&apos;s number</extracomment>
        <translation>Ячейка %1</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Heading over the skill level boxes</extracomment>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>%1 level</source>
        <extracomment>The accessible name of a skill row&apos;s level box; %1 is the row&apos;s label (&quot;Slot 1&quot;)</extracomment>
        <translation>%1: уровень</translation>
    </message>
    <message>
        <source>1 = Basic
2 = Advanced
3 = Expert</source>
        <extracomment>The legend of the skill level numbers, one per line</extracomment>
        <translation>1 = Базовый
2 = Продвинутый
3 = Эксперт</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Heading over the troop creature boxes</extracomment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Heading over the troop amount boxes</extracomment>
        <translation>Кол-во</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <extracomment>The accessible name of a troop row&apos;s amount box; %1 is the row&apos;s label (&quot;Slot 1&quot;)</extracomment>
        <translation>%1: количество</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>%1 forgotten</source>
        <extracomment>A spell a hero lost in an Update; %1 is the spell (&quot;Spell: Bless forgotten&quot;)</extracomment>
        <translation>%1 забыто</translation>
    </message>
    <message>
        <source>%1 learned</source>
        <extracomment>A spell a hero gained in an Update; %1 is the spell (&quot;Spell: Bless learned&quot;)</extracomment>
        <translation>%1 изучено</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>A building a castle lost in an Update; %1 is the building (&quot;Building: Tavern removed&quot;)</extracomment>
        <translation>%1 удалено</translation>
    </message>
    <message>
        <source>%1 built</source>
        <extracomment>A building a castle gained in an Update; %1 is the building (&quot;Building: Tavern built&quot;)</extracomment>
        <translation>%1 построено</translation>
    </message>
    <message>
        <source>%1 word</source>
        <extracomment>The whole dwelling word of a castle, shown in hex; %1 is &quot;Dwelling&quot;</extracomment>
        <translation>%1 (слово)</translation>
    </message>
    <message>
        <source>Offset %1</source>
        <extracomment>Bytes of a record that no named field covers; %1 is their offset in the file</extracomment>
        <translation>Смещение %1</translation>
    </message>
</context>
<context>
    <name>Outline</name>
    <message>
        <source>Unknown</source>
        <extracomment>A hero&apos;s class that the file does not name</extracomment>
        <translation>Неизвестный</translation>
    </message>
    <message>
        <source>Player  %1 - %2</source>
        <extracomment>A player&apos;s line in the outline: %1 is the player&apos;s number, %2 the kingdom&apos;s name</extracomment>
        <translation>Игрок  %1 - %2</translation>
    </message>
    <message>
        <source>Heroes</source>
        <translation>Герои</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Замки</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ресурсы</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>A condition starts with a field, such as skill or gold.</source>
        <translation>Условие начинается с поля, например skill или gold.</translation>
    </message>
    <message>
        <source>No field is called &quot;%1&quot;.</source>
        <translation>Нет поля с именем &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a comparison and a number after it, such as %1 &gt;= 10.</source>
        <extracomment>%1 is a field of a number, such as attack</extracomment>
        <translation>После &quot;%1&quot; нужны сравнение и число, например %1 &gt;= 10.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs = or != and a name after it.</source>
        <extracomment>%1 is a field of a name, such as type</extracomment>
        <translation>После &quot;%1&quot; нужны = или != и имя.</translation>
    </message>
    <message>
        <source>Expected &quot;and&quot; or the end of the line, found &quot;%1&quot;.</source>
        <extracomment>%1 is what a recipe holds after a condition where &quot;and&quot; or the line&apos;s end should be</extracomment>
        <translation>Ожидалось &quot;and&quot; или конец строки, найдено &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unexpected &quot;%1&quot;.</source>
        <translation>Неожиданное &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>%1 (one of: %2)</source>
        <extracomment>After an error, the names a misspelt or shortened name could mean</extracomment>
        <translation>%1 (варианты: %2)</translation>
    </message>
    <message>
        <source>The quoted name has no closing quote.</source>
        <translation>У имени в кавычках нет закрывающей кавычки.</translation>
    </message>
    <message>
        <source>&quot;#&quot; needs a code after it, such as #23.</source>
        <translation>После &quot;#&quot; нужен код, например #23.</translation>
    </message>
    <message>
        <source>This is no number.</source>
        <translation>Это не число.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a name after it.</source>
        <translation>После &quot;%1&quot; нужно имя.</translation>
    </message>
    <message>
        <source>No %1 is called &quot;%2&quot;.</source>
        <extracomment>%1 is the field a recipe names (&quot;skill&quot;, &quot;troop&quot;), %2 the name typed</extracomment>
        <translation>Нет %1 с именем &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>More than one %1 begins with &quot;%2&quot;.</source>
        <extracomment>%1 is the field a recipe names (&quot;skill&quot;, &quot;troop&quot;), %2 the beginning typed</extracomment>
        <translation>Больше одного %1 начинается с &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The records of this line have no field &quot;%1&quot;.</source>
        <extracomment>%1 is a field a recipe names, such as gold</extracomment>
        <translation>У записей этой строки нет поля «%1».</translation>
    </message>
    <message>
        <source>Expected &quot;:&quot; before the changes, found &quot;%1&quot;.</source>
        <translation>Перед изменениями ожидалось «:», найдено «%1».</translation>
    </message>
    <message>
        <source>Expected &quot;,&quot; or the end of the line, found &quot;%1&quot;.</source>
        <translation>Ожидалась «,» или конец строки, найдено «%1».</translation>
    </message>
    <message>
        <source>A line starts with a target: hero, heroes, castle, castles or resources.</source>
        <translation>Строка начинается с цели: hero, heroes, castle, castles или resources.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs an id from 0 to %2 or a quoted name.</source>
        <extracomment>%1 is &quot;hero&quot; or &quot;castle&quot;, %2 the highest id</extracomment>
        <translation>После «%1» нужен номер от 0 до %2 или имя в кавычках.</translation>
    </message>
    <message>
        <source>Expected &quot;player&quot; after &quot;of&quot;.</source>
        <translation>После «of» ожидалось «player».</translation>
    </message>
    <message>
        <source>A player is named by its number, 1 to 6, or its quoted name.</source>
        <translation>Игрок задаётся номером от 1 до 6 или именем в кавычках.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no Max button.</source>
        <extracomment>%1 is a field a recipe names, such as spell_points</extracomment>
        <translation>У «%1» нет кнопки Max.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs =, += or -= and a number after it.</source>
        <extracomment>%1 is a field a recipe names, such as attack</extracomment>
        <translation>После «%1» нужны =, += или -= и число.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs = after it.</source>
        <extracomment>%1 is a field a recipe names, such as troop</extracomment>
        <translation>После «%1» нужен знак =.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a slot number from 1 to %2.</source>
        <extracomment>%1 is a field a recipe names, such as troop; %2 its highest slot</extracomment>
        <translation>После «%1» нужен номер ячейки от 1 до %2.</translation>
    </message>
    <message>
        <source>Expected all or none.</source>
        <translation>Ожидалось all или none.</translation>
    </message>
    <message>
        <source>Expected max.</source>
        <translation>Ожидалось max.</translation>
    </message>
    <message>
        <source>A change starts with a field, such as attack or gold.</source>
        <translation>Изменение начинается с поля, например attack или gold.</translation>
    </message>
    <message>
        <source>The hero editor does not change a hero&apos;s class.</source>
        <extracomment>The hero editor shows a hero&apos;s class but has no box to change it</extracomment>
        <translation>Редактор героя не меняет класс героя.</translation>
    </message>
    <message>
        <source>Expected a level: a number or none.</source>
        <translation>Ожидался уровень: число или none.</translation>
    </message>
    <message>
        <source>The hero editor does not empty an artifact slot.</source>
        <extracomment>The hero editor writes an artifact into a slot but never empties one</extracomment>
        <translation>Редактор героя не очищает ячейку артефакта.</translation>
    </message>
    <message>
        <source>Expected on or off.</source>
        <translation>Ожидалось on или off.</translation>
    </message>
    <message>
        <source>The castle editor has no option for type %1.</source>
        <extracomment>%1 is a castle type&apos;s code as typed, such as #9</extracomment>
        <translation>В редакторе замка нет варианта для типа %1.</translation>
    </message>
    <message>
        <source>&quot;buildings&quot; needs +, - or = after it.</source>
        <translation>После «buildings» нужен +, - или =.</translation>
    </message>
    <message>
        <source>Expected none, built, upgraded or upgraded twice.</source>
        <translation>Ожидалось none, built, upgraded или upgraded twice.</translation>
    </message>
    <message>
        <source>Dwelling %1 cannot be upgraded so far.</source>
        <extracomment>%1 is a dwelling&apos;s number</extracomment>
        <translation>Жилище %1 нельзя улучшить настолько.</translation>
    </message>
    <message>
        <source>The hero has no free skill slot for %1.</source>
        <extracomment>%1 is a skill&apos;s name</extracomment>
        <translation>У героя нет свободной ячейки навыка для %1.</translation>
    </message>
    <message>
        <source>The castle has no building called %1.</source>
        <extracomment>%1 is a building&apos;s caption, which in this castle names none of its boxes</extracomment>
        <translation>В замке нет здания %1.</translation>
    </message>
    <message>
        <source>A castle of this type cannot build %1.</source>
        <extracomment>%1 is a building or a dwelling&apos;s upgrade that the castle&apos;s type rules out</extracomment>
        <translation>Замок этого типа не может построить %1.</translation>
    </message>
    <message>
        <source>The outline lists no record for %1.</source>
        <extracomment>%1 is a recipe&apos;s target as typed, such as hero &quot;Nobody&quot; or castles of player 5</extracomment>
        <translation>В структуре нет записи для %1.</translation>
    </message>
    <message>
        <source>More than one record is called &quot;%1&quot;.</source>
        <extracomment>%1 is a hero&apos;s or a castle&apos;s name as typed</extracomment>
        <translation>Несколько записей называются «%1».</translation>
    </message>
    <message>
        <source>The record does not lie inside the file.</source>
        <extracomment>A record a recipe picks that does not lie inside the file</extracomment>
        <translation>Запись не лежит внутри файла.</translation>
    </message>
    <message>
        <source>%1 is left out: %2</source>
        <translation>%1 пропущен: %2</translation>
    </message>
    <message>
        <source>%1 is left out, its editor refuses it: %2</source>
        <translation>%1 пропущен, его редактор это отклоняет: %2</translation>
    </message>
    <message>
        <source>These differences stay as they are:</source>
        <extracomment>A comment of a recipe made from a compare, before the differences its lines leave</extracomment>
        <translation>Эти различия остаются как есть:</translation>
    </message>
</context>
<context>
    <name>RecordField</name>
    <message>
        <source>Owner</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>Castle type</source>
        <translation>Тип замка</translation>
    </message>
    <message>
        <source>Garrison slot</source>
        <translation>Ячейка гарнизона</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Постройка</translation>
    </message>
    <message>
        <source>Dwelling</source>
        <translation>Жилище</translation>
    </message>
    <message>
        <source>Mage guild level</source>
        <translation>Уровень гильдии магов</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Spell Points</source>
        <translation>Очки магии</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Опыт</translation>
    </message>
    <message>
        <source>Experience Points</source>
        <translation>Очки опыта</translation>
    </message>
    <message>
        <source>Attack Skill</source>
        <translation>Атака</translation>
    </message>
    <message>
        <source>Defense Skill</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Spell Power</source>
        <translation>Сила магии</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Знания</translation>
    </message>
    <message>
        <source>Troop slot</source>
        <translation>Ячейка отряда</translation>
    </message>
    <message>
        <source>Skill slot</source>
        <translation>Ячейка навыка</translation>
    </message>
    <message>
        <source>Skill count</source>
        <translation>Число навыков</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Заклинание</translation>
    </message>
    <message>
        <source>Artifact slot</source>
        <translation>Ячейка артефакта</translation>
    </message>
    <message>
        <source>Lumber</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Ртуть</translation>
    </message>
    <message>
        <source>Ore</source>
        <translation>Руда</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Сера</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Кристаллы</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Самоцветы</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>Самоцветы</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Имя игрока</translation>
    </message>
    <message>
        <source>Hero count</source>
        <translation>Число героев</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Герой</translation>
    </message>
</context>
<context>
    <name>ShownValues</name>
    <message>
        <source>None</source>
        <extracomment>What a box or a line shows for an empty creature, artifact or skill slot
----------
What a box shows for an empty creature, artifact or skill slot</extracomment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A castle&apos;s owner; %1 is the player&apos;s number</extracomment>
        <translation>Игрок %1</translation>
    </message>
    <message>
        <source>not built</source>
        <extracomment>A castle&apos;s building or dwelling</extracomment>
        <translation>не построено</translation>
    </message>
    <message>
        <source>built</source>
        <extracomment>A castle&apos;s building or dwelling</extracomment>
        <translation>построено</translation>
    </message>
    <message>
        <source>upgraded</source>
        <translation>улучшено</translation>
    </message>
    <message>
        <source>upgraded twice</source>
        <translation>улучшено дважды</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>An empty list of a castle&apos;s buildings or dwellings</extracomment>
        <translation>нет</translation>
    </message>
    <message>
        <source>known</source>
        <extracomment>A hero&apos;s spell</extracomment>
        <translation>известно</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>Troop %1</source>
        <extracomment>A castle&apos;s dwelling in a list; %1 is its number</extracomment>
        <translation>Отряд %1</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>Current File: </source>
        <translation>Файл: </translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (только чтение)</translation>
    </message>
    <message>
        <source>Current Player: </source>
        <translation>Игрок: </translation>
    </message>
    <message>
        <source>The record lies beyond the end of the file. Nothing was written.</source>
        <translation>Запись лежит за концом файла. Ничего не записано.</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is read-only. Nothing was written.</source>
        <translation>Не удаётся записать %1: файл доступен только для чтения. Ничего не записано.</translation>
    </message>
    <message>
        <source>%1 is no longer there: another program has removed or renamed it since it was opened. %2</source>
        <translation>Файла %1 больше нет: другая программа удалила или переименовала его после открытия. %2</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Ничего не записано.</translation>
    </message>
    <message>
        <source>Open it again from where it is now.</source>
        <translation>Откройте его снова оттуда, где он теперь находится.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since this editor read it: the game or another program has written to it or replaced it.

Write Anyway writes the values shown here over it; Cancel writes nothing.</source>
        <translation>Файл %1 изменился на диске после того, как редактор его прочитал: игра или другая программа записала в него или заменила его.

«Всё равно записать» запишет поверх него значения, показанные здесь; «Отмена» ничего не записывает.</translation>
    </message>
    <message>
        <source>Write Anyway</source>
        <translation>Всё равно записать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 has changed on disk where %2 would write, since this program wrote there: the game or another program has written to it.

Write Anyway writes over it; Cancel writes nothing.</source>
        <translation>Файл %1 изменился на диске там, куда записала бы команда «%2», после того как эта программа записала туда: игра или другая программа записала в него.

«Всё равно записать» запишет поверх; «Отмена» ничего не записывает.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since the list of players was made. It has been read again and the list rebuilt: choose the line once more.</source>
        <translation>Файл %1 изменился на диске после составления списка игроков. Он прочитан заново, и список построен заново: выберите строку ещё раз.</translation>
    </message>
    <message>
        <source>

The Update was only partly written: some of its values are in the file and the others are not.</source>
        <translation>

Изменение записано лишь частично: часть значений уже в файле, а остальные нет.</translation>
    </message>
    <message>
        <source>

Nothing was written.</source>
        <translation>

Ничего не записано.</translation>
    </message>
    <message>
        <source>Current File: None</source>
        <translation>Файл: нет</translation>
    </message>
    <message>
        <source>Updated %1: 1 value</source>
        <extracomment>The status bar after an Update; %1 names the record (&quot;Lord Kilburn - Knight&quot;), %2 the number of values</extracomment>
        <translation>%1 применено: 1 значение</translation>
    </message>
    <message>
        <source>Updated %1: %2 values</source>
        <translation>%1 применено: значений: %2</translation>
    </message>
    <message>
        <source>Undid %1: 1 value</source>
        <translation>%1 отменено: 1 значение</translation>
    </message>
    <message>
        <source>Undid %1: %2 values</source>
        <translation>%1 отменено: значений: %2</translation>
    </message>
    <message>
        <source>Redid %1: 1 value</source>
        <translation>%1 повторено: 1 значение</translation>
    </message>
    <message>
        <source>Redid %1: %2 values</source>
        <translation>%1 повторено: значений: %2</translation>
    </message>
    <message>
        <source>Fixed %1: 1 value</source>
        <translation>%1 исправлено: 1 значение</translation>
    </message>
    <message>
        <source>Fixed %1: %2 values</source>
        <translation>%1 исправлено: значений: %2</translation>
    </message>
    <message>
        <source>Applied %1: 1 value</source>
        <extracomment>The status bar after a recipe&apos;s Apply; %1 names what it wrote (&quot;Change many: 3 records&quot;)</extracomment>
        <translation>Применено %1: 1 значение</translation>
    </message>
    <message>
        <source>Applied %1: %2 values</source>
        <translation>Применено %1: значений %2</translation>
    </message>
</context>
<context>
    <name>TroopRule</name>
    <message>
        <source>No Troop Type</source>
        <translation>Не указан тип отряда</translation>
    </message>
    <message>
        <source>No Troop Amount</source>
        <translation>Не указана численность отряда</translation>
    </message>
    <message>
        <source>Unknown Troop Type</source>
        <translation>Неизвестный тип отряда</translation>
    </message>
    <message>
        <source>Slot %1 Error - %2</source>
        <extracomment>A troop row&apos;s fault: %1 is the slot&apos;s number, %2 the fault (&quot;No Troop Type&quot;)</extracomment>
        <translation>Ошибка в ячейке %1 - %2</translation>
    </message>
    <message>
        <source>Amount Is Not A Number</source>
        <translation>Количество не является числом</translation>
    </message>
    <message>
        <source>Amount Must Be From -32768 To 32767</source>
        <translation>Количество должно быть от -32768 до 32767</translation>
    </message>
    <message>
        <source>Amount Is Not a Number</source>
        <translation>Количество не является числом</translation>
    </message>
    <message>
        <source>Amount Out of Range (-32768 - 32767)</source>
        <translation>Количество вне диапазона (-32768 - 32767)</translation>
    </message>
    <message>
        <source>Amount Below 0</source>
        <extracomment>A hero&apos;s troop amount below 0, which the game reads as an empty slot</extracomment>
        <translation>Количество меньше 0</translation>
    </message>
    <message>
        <source>No Creature Named &quot;%1&quot;</source>
        <extracomment>A troop row&apos;s creature text that names no creature of the list; %1 is the text</extracomment>
        <translation>Нет существа с именем «%1»</translation>
    </message>
</context>
<context>
    <name>oskelin::CastleEditor</name>
    <message>
        <source>Mage Level Error - Enter A Number From 0 To 255</source>
        <translation>Ошибка уровня гильдии - введите число от 0 до 255</translation>
    </message>
    <message>
        <source>Troop 1</source>
        <translation>Отряд 1</translation>
    </message>
    <message>
        <source>Troop 2</source>
        <translation>Отряд 2</translation>
    </message>
    <message>
        <source>Troop 3</source>
        <translation>Отряд 3</translation>
    </message>
    <message>
        <source>Troop 4</source>
        <translation>Отряд 4</translation>
    </message>
    <message>
        <source>Troop 5</source>
        <translation>Отряд 5</translation>
    </message>
    <message>
        <source>Troop 6</source>
        <translation>Отряд 6</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Улучш.</translation>
    </message>
    <message>
        <source>Upgrade 2</source>
        <translation>Улучш. 2</translation>
    </message>
    <message>
        <source>Players Castle         Oskelin Ver %1</source>
        <extracomment>The castle editor&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>Замок игрока         Oskelin вер. %1</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Heading over the garrison&apos;s creature boxes</extracomment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Heading over the garrison&apos;s amount boxes</extracomment>
        <translation>Кол-во</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <extracomment>A garrison row&apos;s label; %1 is the slot&apos;s number</extracomment>
        <translation>Ячейка %1</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <extracomment>The accessible name of a garrison row&apos;s amount box; %1 is the row&apos;s label (&quot;Slot 1&quot;)</extracomment>
        <translation>%1: количество</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>Button that fills in the largest amount</extracomment>
        <translation>Макс</translation>
    </message>
    <message>
        <source>%1 Max</source>
        <extracomment>The accessible name of a garrison row&apos;s Max button; %1 is the row&apos;s label (&quot;Slot 1&quot;)</extracomment>
        <translation>%1: Макс</translation>
    </message>
    <message>
        <source>Castle Type:</source>
        <translation>Тип замка:</translation>
    </message>
    <message>
        <source>Castle Buildings:</source>
        <translation>Постройки:</translation>
    </message>
    <message>
        <source>Troop Buildings:</source>
        <translation>Жилища:</translation>
    </message>
    <message>
        <source>Mage Level</source>
        <translation>Ур. гильдии</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Current Castle: </source>
        <translation>Замок: </translation>
    </message>
</context>
<context>
    <name>oskelin::CheckForm</name>
    <message>
        <source>Check Save       Oskelin Ver %1</source>
        <translation>Проверка сохранения       Oskelin вер. %1</translation>
    </message>
    <message>
        <source>F&amp;indings, by player and record:</source>
        <translation>&amp;Результаты по игрокам и записям:</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Findings, by player and record</source>
        <translation>Результаты по игрокам и записям</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Fix</source>
        <translation>&amp;Исправить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Open the record&apos;s editor</source>
        <translation>Открыть редактор записи</translation>
    </message>
    <message>
        <source>Fix the record as an Update would</source>
        <translation>Исправить запись так, как это сделало бы «Применить»</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Проблем не найдено.</translation>
    </message>
    <message>
        <source>Findings: %1 structure, %2 refused, %3 rewritten.</source>
        <translation>Результаты: структура — %1, отклонено — %2, перезаписано — %3.</translation>
    </message>
    <message>
        <source>Under no player</source>
        <translation>Без игрока</translation>
    </message>
    <message>
        <source>Player  %1 - %2</source>
        <translation>Игрок  %1 - %2</translation>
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
        <translation>пусто</translation>
    </message>
    <message>
        <source>Compare Saves       Oskelin Ver %1</source>
        <translation>Сравнение сохранений       Oskelin вер. %1</translation>
    </message>
    <message>
        <source>&amp;Differences, by player and record:</source>
        <translation>&amp;Различия по игрокам и записям:</translation>
    </message>
    <message>
        <source>Differences, by player and record</source>
        <translation>Различия по игрокам и записям</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The saves are the same.</source>
        <translation>Сохранения совпадают.</translation>
    </message>
    <message>
        <source>Values that differ: %1. Other bytes that differ: %2.</source>
        <translation>Различающихся значений: %1. Прочих различающихся байтов: %2.</translation>
    </message>
    <message>
        <source>The files&apos; sizes differ: %1 bytes in the open save, %2 in the other.</source>
        <translation>Размеры файлов различаются: %1 байт в открытом сохранении, %2 в другом.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Open save %1</source>
        <translation>Открытое сохранение %1</translation>
    </message>
    <message>
        <source>Other save %1</source>
        <translation>Другое сохранение %1</translation>
    </message>
    <message>
        <source>Under no player</source>
        <translation>Без игрока</translation>
    </message>
    <message>
        <source>Bytes outside every field</source>
        <translation>Байты вне полей</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Offset %1</source>
        <translation>Смещение %1</translation>
    </message>
    <message>
        <source>&amp;Take</source>
        <translation>&amp;Взять</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Take the selected differences from the other save</source>
        <translation>Взять выбранные различия из другого сохранения</translation>
    </message>
    <message>
        <source>Open the record&apos;s editor</source>
        <translation>Открыть редактор записи</translation>
    </message>
</context>
<context>
    <name>oskelin::EditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;История...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>The Edit menu&apos;s Undo with what it takes back: &quot;&amp;Undo Resources of Player 1 - Ironfist&quot;</extracomment>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставить</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Найти</translation>
    </message>
</context>
<context>
    <name>oskelin::HeroEditor</name>
    <message>
        <source>Hero Settings       Oskelin Ver %1</source>
        <extracomment>The hero editor&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>Настройки героя       Oskelin вер. %1</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <extracomment>The hero editor&apos;s tabs</extracomment>
        <translation>Артефакты</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Troops</source>
        <translation>Войска</translation>
    </message>
    <message>
        <source>Non-Combat Spells</source>
        <translation>Небоевые заклинания</translation>
    </message>
    <message>
        <source>Combat Spells</source>
        <translation>Боевые заклинания</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Навыки</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Current Hero: </source>
        <translation>Герой: </translation>
    </message>
</context>
<context>
    <name>oskelin::HistoryForm</name>
    <message>
        <source> (undone)</source>
        <translation> (отменено)</translation>
    </message>
    <message>
        <source> (partly undone)</source>
        <translation> (частично отменено)</translation>
    </message>
    <message>
        <source>no value changed</source>
        <translation>ни одно значение не изменилось</translation>
    </message>
    <message>
        <source>History of Updates       Oskelin Ver %1</source>
        <extracomment>The History window&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>История изменений       Oskelin вер. %1</translation>
    </message>
    <message>
        <source>&amp;Updates since the file was opened, oldest first:</source>
        <translation>&amp;Изменения с момента открытия файла, сначала старые:</translation>
    </message>
    <message>
        <source>Updates since the file was opened, oldest first</source>
        <translation>Изменения с момента открытия файла, сначала старые</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>oskelin::MainForm</name>
    <message>
        <source>Regular (*.GM1)</source>
        <translation>Обычная (*.GM1)</translation>
    </message>
    <message>
        <source>CAMPAIGN (*.GMC)</source>
        <translation>КАМПАНИЯ (*.GMC)</translation>
    </message>
    <message>
        <source>            Oskelin - Ver %1    Main Screen</source>
        <extracomment>The main window&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>            Oskelin - вер. %1    Главное окно</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>&amp;Сравнить с...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Закрыть файл</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Выйти из программы</translation>
    </message>
    <message>
        <source>Heroes of Might And Magic II Saved Game Editor</source>
        <extracomment>The main window&apos;s title: the game&apos;s name stays as it is</extracomment>
        <translation>Редактор сохранений Heroes of Might And Magic II</translation>
    </message>
    <message>
        <source>List of All Players</source>
        <translation>Список игроков</translation>
    </message>
    <message>
        <source>Open Saved Game For Editing</source>
        <translation>Открыть сохранение для правки</translation>
    </message>
    <message>
        <source>Use Plus and Minus signs to Expand and Contract List</source>
        <translation>Знаки плюс и минус раскрывают и сворачивают список</translation>
    </message>
    <message>
        <source>Double Click on Hero, Castle or Resource to Edit</source>
        <translation>Дважды щёлкните героя, замок или ресурсы, чтобы их изменить</translation>
    </message>
    <message>
        <source>Drop one saved game at a time.</source>
        <translation>Перетаскивайте только одно сохранение за раз.</translation>
    </message>
    <message>
        <source>Only a saved game file on this computer can be dropped here.</source>
        <translation>Сюда можно перетащить только файл сохранения с этого компьютера.</translation>
    </message>
    <message>
        <source>Drop a saved game, not a folder.</source>
        <translation>Перетащите сохранение, а не папку.</translation>
    </message>
    <message>
        <source>Oskelin Help</source>
        <translation>Справка Oskelin</translation>
    </message>
    <message>
        <source>Compare With Saved Game</source>
        <translation>Сравнить с сохранением</translation>
    </message>
    <message>
        <source>%1 is a regular save and %2 a campaign save. A regular and a campaign save are not compared: their records lie at other places.</source>
        <translation>%1 — обычное сохранение, а %2 — сохранение кампании. Обычное сохранение и сохранение кампании не сравниваются: их записи лежат в других местах.</translation>
    </message>
    <message>
        <source>Resources of Player %1 - %2</source>
        <extracomment>The name of an Update of a player&apos;s resources: %1 the player&apos;s number, %2 the kingdom</extracomment>
        <translation>Ресурсы игрока %1 - %2</translation>
    </message>
    <message>
        <source>&amp;Check Save...</source>
        <translation>&amp;Проверить сохранение...</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>Fix removes %1 from %2, as an Update would. Fix it?</source>
        <translation>%2: «Исправить» уберёт %1, как это сделало бы «Применить». Исправить?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Filter: a name, or skill Luck</source>
        <extracomment>The filter box&apos;s text while it is empty; &quot;skill Luck&quot; is a condition as typed, and stays as it is</extracomment>
        <translation>Фильтр: имя или skill Luck</translation>
    </message>
    <message>
        <source>Filter the outline</source>
        <translation>Фильтр списка</translation>
    </message>
    <message>
        <source>Keeps the lines whose text holds the words typed, or the records that match conditions such as skill Luck, gold &lt; 1000 or type = Knight, joined by and.</source>
        <extracomment>&quot;skill Luck&quot;, &quot;gold &lt; 1000&quot;, &quot;type = Knight&quot; and &quot;and&quot; are typed as they stand</extracomment>
        <translation>Оставляет строки, текст которых содержит набранные слова, или записи, отвечающие условиям вроде skill Luck, gold &lt; 1000 или type = Knight, соединённым через and.</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>&amp;Развернуть все</translation>
    </message>
    <message>
        <source>&amp;Collapse All</source>
        <translation>&amp;Свернуть все</translation>
    </message>
    <message>
        <source>C&amp;hange Many...</source>
        <translation>&amp;Изменить многое...</translation>
    </message>
    <message>
        <source>No editor can set what is selected: there is nothing to take.</source>
        <translation>Ни один редактор не может задать выбранное: брать нечего.</translation>
    </message>
    <message>
        <source>Change many: %1 records</source>
        <translation>Изменение многого: записей %1</translation>
    </message>
</context>
<context>
    <name>oskelin::RecipeForm</name>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Change Many       Oskelin Ver %1</source>
        <translation>Изменить многое       Oskelin Ver %1</translation>
    </message>
    <message>
        <source>Ready re&amp;cipes to start from:</source>
        <translation>&amp;Готовые рецепты для начала:</translation>
    </message>
    <message>
        <source>Ready recipes to start from</source>
        <translation>Готовые рецепты для начала</translation>
    </message>
    <message>
        <source>&amp;Recipe, one line per target (&quot;resources of player 1: gold = max&quot;):</source>
        <translation>&amp;Рецепт, одна строка на цель (&quot;resources of player 1: gold = max&quot;):</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Рецепт</translation>
    </message>
    <message>
        <source>&amp;What the recipe would change, by record:</source>
        <translation>&amp;Что изменит рецепт, по записям:</translation>
    </message>
    <message>
        <source>What the recipe would change, by record</source>
        <translation>Что изменит рецепт, по записям</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>After</source>
        <translation>После</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>Apply the recipe to the save</source>
        <translation>Применить рецепт к сохранению</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Every resource of a player to Max</source>
        <translation>Все ресурсы игрока на максимум</translation>
    </message>
    <message>
        <source>Every spell to every hero of a player</source>
        <translation>Все заклинания каждому герою игрока</translation>
    </message>
    <message>
        <source>Every building and dwelling in a castle</source>
        <translation>Все постройки и жилища в замке</translation>
    </message>
    <message>
        <source>Every troop count of a player&apos;s heroes to Max</source>
        <translation>Численность всех отрядов героев игрока на максимум</translation>
    </message>
    <message>
        <source>Type a recipe, or start from a ready one.</source>
        <translation>Введите рецепт или начните с готового.</translation>
    </message>
    <message>
        <source>No save is open.</source>
        <translation>Ни одно сохранение не открыто.</translation>
    </message>
    <message>
        <source>The recipe cannot be read: nothing would be written.</source>
        <translation>Рецепт не удаётся прочитать: ничего не будет записано.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Отклонено: %1</translation>
    </message>
    <message>
        <source>Records refused: %1. Nothing would be written.</source>
        <translation>Отклонено записей: %1. Ничего не будет записано.</translation>
    </message>
    <message>
        <source>Nothing would change.</source>
        <translation>Ничего не изменится.</translation>
    </message>
    <message>
        <source>Values that would change: %1, in records: %2.</source>
        <translation>Значений изменится: %1, в записях: %2.</translation>
    </message>
</context>
<context>
    <name>oskelin::ResourceEditor</name>
    <message>
        <source>Lumber:</source>
        <translation>Дерево:</translation>
    </message>
    <message>
        <source>Mercury:</source>
        <translation>Ртуть:</translation>
    </message>
    <message>
        <source>Ore:</source>
        <translation>Руда:</translation>
    </message>
    <message>
        <source>Sulfur:</source>
        <translation>Сера:</translation>
    </message>
    <message>
        <source>Crystal:</source>
        <translation>Кристаллы:</translation>
    </message>
    <message>
        <source>Gems:</source>
        <translation>Самоцветы:</translation>
    </message>
    <message>
        <source>Gold:</source>
        <translation>Золото:</translation>
    </message>
    <message>
        <source>Players Resources               Oskelin Ver %1</source>
        <extracomment>The resource editor&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>Ресурсы игрока               Oskelin вер. %1</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>Button that fills in the largest amount</extracomment>
        <translation>Макс</translation>
    </message>
    <message>
        <source>%1 Max</source>
        <extracomment>The accessible name of a row&apos;s Max button; %1 is the resource (&quot;Gold&quot;)</extracomment>
        <translation>%1: Макс</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
