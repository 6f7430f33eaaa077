<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Check</name>
    <message>
        <source>%1: %2 %3 lies outside %4 to %5; the hero editor refuses an Update until it is corrected.</source>
        <extracomment>%1 the hero, %2 the field, %3 its value, %4 and %5 the lowest and highest the editor takes</extracomment>
        <translation>%1&#xa0;: %2 %3 est hors de l&apos;intervalle %4 à %5&#xa0;; l&apos;éditeur de héros refuse «&#xa0;Appliquer&#xa0;» tant que la valeur n&apos;est pas corrigée.</translation>
    </message>
    <message>
        <source>%1: troop slot %2 holds %3 of creature code %4, which names no creature (0 to %5); the hero editor refuses an Update until it is corrected.</source>
        <translation>%1&#xa0;: la case de troupe %2 contient une troupe de %3 au code de créature %4, qui ne désigne aucune créature (0 à %5)&#xa0;; l&apos;éditeur de héros refuse «&#xa0;Appliquer&#xa0;» tant que la valeur n&apos;est pas corrigée.</translation>
    </message>
    <message>
        <source>%1: garrison slot %2 holds %3 of creature code %4, which names no creature (0 to %5); the castle editor refuses an Update until it is corrected.</source>
        <translation>%1&#xa0;: la case de garnison %2 contient une troupe de %3 au code de créature %4, qui ne désigne aucune créature (0 à %5)&#xa0;; l&apos;éditeur de château refuse «&#xa0;Appliquer&#xa0;» tant que la valeur n&apos;est pas corrigée.</translation>
    </message>
    <message>
        <source>%1: %2 %3 lies outside %4 to %5; the resource editor refuses an Update until it is corrected.</source>
        <translation>%1&#xa0;: %2 %3 est hors de l&apos;intervalle %4 à %5&#xa0;; l&apos;éditeur de ressources refuse «&#xa0;Appliquer&#xa0;» tant que la valeur n&apos;est pas corrigée.</translation>
    </message>
    <message>
        <source>%1: the class code is %2, above %3; no class has it.</source>
        <translation>%1&#xa0;: le code de classe est %2, au-dessus de %3&#xa0;; aucune classe ne l&apos;a.</translation>
    </message>
    <message>
        <source>%1: artifact slot %2 holds code %3, which names no artifact (0 to %4, or 255 for an empty slot).</source>
        <translation>%1&#xa0;: la case d&apos;artefact %2 contient le code %3, qui ne désigne aucun artefact (0 à %4, ou 255 pour une case vide).</translation>
    </message>
    <message>
        <source>%1: the flag of the combat spell %2 holds %3, neither 0 nor 1; the hero editor shows it known and an Update keeps it.</source>
        <translation>%1&#xa0;: l&apos;indicateur du sort de combat %2 contient %3, ni 0 ni 1&#xa0;; l&apos;éditeur de héros le montre connu et «&#xa0;Appliquer&#xa0;» le conserve.</translation>
    </message>
    <message>
        <source>%1: the flag of the non-combat spell %2 holds %3, neither 0 nor 1; the hero editor shows it known and an Update keeps it.</source>
        <translation>%1&#xa0;: l&apos;indicateur du sort hors combat %2 contient %3, ni 0 ni 1&#xa0;; l&apos;éditeur de héros le montre connu et «&#xa0;Appliquer&#xa0;» le conserve.</translation>
    </message>
    <message>
        <source>%1: troop slot %2 holds a count of %3; an Update writes %4, an empty slot.</source>
        <translation>%1&#xa0;: la case de troupe %2 contient un nombre de %3&#xa0;; «&#xa0;Appliquer&#xa0;» écrit %4, une case vide.</translation>
    </message>
    <message>
        <source>%1: the skill %2 has slot byte %3, which names no slot (1 to %4); an Update writes 0 and removes the skill.</source>
        <translation>%1&#xa0;: la compétence %2 a l&apos;octet de case %3, qui ne désigne aucune case (1 à %4)&#xa0;; «&#xa0;Appliquer&#xa0;» écrit 0 et retire la compétence.</translation>
    </message>
    <message>
        <source>%1: the skill %2 stands in skill slot %3, which %4 holds too; an Update writes %5 and removes %2.</source>
        <extracomment>%4 is the skill the slot shows, or &quot;another skill&quot;</extracomment>
        <translation>%1&#xa0;: la compétence %2 est dans la case de compétence %3, qu&apos;occupe aussi %4&#xa0;; «&#xa0;Appliquer&#xa0;» écrit %5 et retire %2.</translation>
    </message>
    <message>
        <source>another skill</source>
        <translation>une autre compétence</translation>
    </message>
    <message>
        <source>%1: a level of %2 is stored for the skill %3, which the hero does not hold in any slot; an Update writes %4.</source>
        <translation>%1&#xa0;: un niveau %2 est enregistré pour la compétence %3, que le héros n&apos;a dans aucune case&#xa0;; «&#xa0;Appliquer&#xa0;» écrit %4.</translation>
    </message>
    <message>
        <source>%1: the skill count byte holds %2, but the hero holds %3 skill; an Update writes %3.</source>
        <translation>%1&#xa0;: l&apos;octet du nombre de compétences contient %2, mais le héros a %3 compétence&#xa0;; «&#xa0;Appliquer&#xa0;» écrit %3.</translation>
    </message>
    <message>
        <source>%1: the skill count byte holds %2, but the hero holds %3 skills; an Update writes %3.</source>
        <translation>%1&#xa0;: l&apos;octet du nombre de compétences contient %2, mais le héros a %3 compétences&#xa0;; «&#xa0;Appliquer&#xa0;» écrit %3.</translation>
    </message>
    <message>
        <source>%1: %2 holds %3; an Update writes %4.</source>
        <translation>%1&#xa0;: %2 contient %3&#xa0;; «&#xa0;Appliquer&#xa0;» écrit %4.</translation>
    </message>
    <message>
        <source>a dwelling is stored in two bits</source>
        <translation>une habitation est enregistrée sur deux bits</translation>
    </message>
    <message>
        <source>a %1 castle does not allow every upgrade built</source>
        <translation>un château de type %1 ne permet pas toutes les améliorations construites</translation>
    </message>
    <message>
        <source>%1: the dwellings are stored as %2</source>
        <extracomment>Followed by the reasons, each after &quot;: &quot; or &quot;, and &quot;, and then by &quot;; an Update writes %1.&quot;</extracomment>
        <translation>%1&#xa0;: les habitations sont enregistrées comme %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, et </translation>
    </message>
    <message>
        <source>; an Update writes %1.</source>
        <translation>&#xa0;; «&#xa0;Appliquer&#xa0;» écrit %1.</translation>
    </message>
    <message>
        <source>%1: a tavern is built, which a %2 castle does not allow; an Update writes the building word %3 in place of %4 and removes the tavern.</source>
        <translation>%1&#xa0;: Tavern est construit, ce qu&apos;un château de type %2 ne permet pas&#xa0;; «&#xa0;Appliquer&#xa0;» écrit le mot des bâtiments %3 à la place de %4 et retire Tavern.</translation>
    </message>
    <message>
        <source>the second upgrade of Troop %1</source>
        <translation>la seconde amélioration de Troupe %1</translation>
    </message>
    <message>
        <source>both upgrades of Troop %1</source>
        <translation>les deux améliorations de Troupe %1</translation>
    </message>
    <message>
        <source>the upgrade of Troop %1</source>
        <translation>l&apos;amélioration de Troupe %1</translation>
    </message>
    <message>
        <source>Resources of Player %1 - %2</source>
        <translation>Ressources du joueur %1 - %2</translation>
    </message>
    <message>
        <source>Kingdom of Player %1 - %2</source>
        <translation>Royaume du joueur %1 - %2</translation>
    </message>
    <message>
        <source>structure</source>
        <translation>structure</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refus</translation>
    </message>
    <message>
        <source>rewritten</source>
        <translation>réécriture</translation>
    </message>
    <message>
        <source>Player names</source>
        <translation>Noms des joueurs</translation>
    </message>
    <message>
        <source>Player %1: the name place holds no end byte (0 or space) in its %2 bytes, so the name %3 runs into the next place.</source>
        <translation>Joueur %1&#xa0;: l&apos;entrée du nom n&apos;a aucun octet de fin (0 ou espace) dans ses %2 octets, donc le nom %3 déborde sur l&apos;entrée suivante.</translation>
    </message>
    <message>
        <source>Player %1 - %2: the hero count is %3, above the %4 hero places of a kingdom; the outline shows %4 heroes.</source>
        <translation>Joueur %1 - %2&#xa0;: le nombre de héros est %3, au-delà des %4 entrées de héros d&apos;un royaume&#xa0;; l&apos;arborescence montre %4 héros.</translation>
    </message>
    <message>
        <source>Player %1 - %2: hero place %3 holds hero id %4, above %5; no hero record has it.</source>
        <translation>Joueur %1 - %2&#xa0;: l&apos;entrée de héros %3 contient l&apos;identifiant de héros %4, au-dessus de %5&#xa0;; aucun enregistrement de héros ne l&apos;a.</translation>
    </message>
    <message>
        <source>Player %1 - %2: hero place %3 lists %4 (id %5), whom %6 lists already; the hero is checked once, under player %7.</source>
        <extracomment>%5 is &quot;this kingdom&quot; or &quot;player N&quot;; %6 the player whose kingdom lists the hero first</extracomment>
        <translation>Joueur %1 - %2&#xa0;: l&apos;entrée de héros %3 cite %4 (id %5), que %6 cite déjà&#xa0;; le héros est vérifié une fois, sous le joueur %7.</translation>
    </message>
    <message>
        <source>this kingdom</source>
        <translation>ce royaume</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>le joueur %1</translation>
    </message>
    <message>
        <source>%1: the castle type code is %2, above %3; the castle editor selects no type and applies no type&apos;s rules.</source>
        <translation>%1&#xa0;: le code de type de château est %2, au-dessus de %3&#xa0;; l&apos;éditeur de château ne sélectionne aucun type et n&apos;applique les règles d&apos;aucun type.</translation>
    </message>
    <message>
        <source>Player name place %1 holds the name %2 after the empty place %3; the outline shows no player from the empty place on.</source>
        <translation>L&apos;entrée de nom de joueur %1 contient le nom %2 après l&apos;entrée vide %3&#xa0;; l&apos;arborescence ne montre aucun joueur à partir de l&apos;entrée vide.</translation>
    </message>
    <message>
        <source>Castle places</source>
        <translation>Entrées de château</translation>
    </message>
    <message>
        <source>Castle place %1 holds no name, but castle place %2 holds %3; the outline shows no castle from place %1 on.</source>
        <translation>L&apos;entrée de château %1 n&apos;a pas de nom, mais l&apos;entrée de château %2 contient %3&#xa0;; l&apos;arborescence ne montre aucun château à partir de l&apos;entrée %1.</translation>
    </message>
    <message>
        <source>%1: the owner byte holds %2, which names no player (0 to %3, or 255 for none); the outline shows the castle under no player.</source>
        <translation>%1&#xa0;: l&apos;octet du propriétaire contient %2, qui ne désigne aucun joueur (0 à %3, ou 255 pour aucun)&#xa0;; l&apos;arborescence ne montre le château sous aucun joueur.</translation>
    </message>
    <message>
        <source>%1: the owner byte names player %2, but the save lists %3 player; the outline shows the castle under no player.</source>
        <translation>%1&#xa0;: l&apos;octet du propriétaire désigne le joueur %2, mais la sauvegarde ne compte que %3 joueur&#xa0;; l&apos;arborescence ne montre le château sous aucun joueur.</translation>
    </message>
    <message>
        <source>%1: the owner byte names player %2, but the save lists %3 players; the outline shows the castle under no player.</source>
        <translation>%1&#xa0;: l&apos;octet du propriétaire désigne le joueur %2, mais la sauvegarde ne compte que %3 joueurs&#xa0;; l&apos;arborescence ne montre le château sous aucun joueur.</translation>
    </message>
    <message>
        <source>%1: the castle type code is %2, above %3; no castle type has it.</source>
        <translation>%1&#xa0;: le code de type de château est %2, au-dessus de %3&#xa0;; aucun type de château ne l&apos;a.</translation>
    </message>
    <message>
        <source>the skill %1</source>
        <translation>la compétence %1</translation>
    </message>
    <message>
        <source>the tavern</source>
        <translation>le bâtiment Tavern</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>Skill slots</source>
        <extracomment>More than one of a hero&apos;s skill slots: &quot;Skill slots 1, 2 and 4&quot;</extracomment>
        <translation>Cases de compétence</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>The last two of a list of slot numbers: &quot;1, 2 and 4&quot;</extracomment>
        <translation> et </translation>
    </message>
    <message>
        <source>Kingdom</source>
        <translation>Royaume</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>count</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>level</source>
        <translation>niveau</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>case</translation>
    </message>
    <message>
        <source>Skill %1</source>
        <extracomment>A skill of a hero; %1 is the skill</extracomment>
        <translation>Compétence %1</translation>
    </message>
    <message>
        <source>in no slot</source>
        <extracomment>A skill that stands in none of a hero&apos;s slots</extracomment>
        <translation>dans aucune case</translation>
    </message>
    <message>
        <source>Castle %1</source>
        <extracomment>A castle without a name; %1 is its number</extracomment>
        <translation>Château %1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>The player a difference belongs to; %1 is the player&apos;s number</extracomment>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A file&apos;s size; %1 is the number of bytes</extracomment>
        <translation>%1 octets</translation>
    </message>
</context>
<context>
    <name>EditorMessages</name>
    <message>
        <source>Skill Slot %1 Error - %2</source>
        <extracomment>A skill row&apos;s fault: %1 is the slot&apos;s number, %2 the fault</extracomment>
        <translation>Erreur case de compétence %1 - %2</translation>
    </message>
    <message>
        <source>%1 Value Out of Range (%2 - %3)</source>
        <translation>%1&#xa0;: valeur hors limites (%2 - %3)</translation>
    </message>
    <message>
        <source>Level Is Not a Number</source>
        <translation>Le niveau n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Level Out of Range (0 - %1)</source>
        <translation>Niveau hors limites (0 - %1)</translation>
    </message>
    <message>
        <source>%1 Is Also in Skill Slot %2</source>
        <translation>%1 est aussi dans la case de compétence %2</translation>
    </message>
    <message>
        <source>%1 Value Is Not a Number</source>
        <translation>%1&#xa0;: la valeur n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 Value Out of Range (0 - %2)</source>
        <translation>%1&#xa0;: valeur hors limites (0 - %2)</translation>
    </message>
    <message>
        <source>No Skill Named &quot;%1&quot;</source>
        <extracomment>A skill row&apos;s text that names no skill of the list; %1 is the text</extracomment>
        <translation>Aucune compétence nommée « %1 »</translation>
    </message>
    <message>
        <source>Artifact Slot %1 Error - No Artifact Named &quot;%2&quot;</source>
        <extracomment>An artifact box&apos;s text that names no artifact of the list; %1 the slot, %2 the text</extracomment>
        <translation>Erreur case d’artefact %1 - Aucun artefact nommé « %2 »</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>the castle&apos;s record</source>
        <translation>l&apos;enregistrement du château</translation>
    </message>
    <message>
        <source>the hero&apos;s record</source>
        <translation>l&apos;enregistrement du héros</translation>
    </message>
    <message>
        <source>the player&apos;s resources</source>
        <translation>les ressources du joueur</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot check %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Impossible de vérifier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write %1 to %2: it lies beyond the end of the file</source>
        <extracomment>%1 is what would be written (&quot;the castle&apos;s record&quot;), %2 the file&apos;s path</extracomment>
        <translation>Impossible d&apos;écrire %1 dans %2&#xa0;: l&apos;emplacement se trouve au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is read-only</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HeroTabs</name>
    <message>
        <source>Attack Skill:</source>
        <translation>Attaque&#xa0;:</translation>
    </message>
    <message>
        <source>Defense Skill:</source>
        <translation>Défense&#xa0;:</translation>
    </message>
    <message>
        <source>Spell Power:</source>
        <translation>Puissance magique&#xa0;:</translation>
    </message>
    <message>
        <source>Knowledge:</source>
        <translation>Connaissance&#xa0;:</translation>
    </message>
    <message>
        <source>Experience Points:</source>
        <translation>Points d&apos;expérience&#xa0;:</translation>
    </message>
    <message>
        <source>Spell Points:</source>
        <translation>Points de magie&#xa0;:</translation>
    </message>
    <message>
        <source>MAX</source>
        <extracomment>Button that fills in the largest value</extracomment>
        <translation>MAX</translation>
    </message>
    <message>
        <source>%1 MAX</source>
        <extracomment>The accessible name of a row&apos;s MAX button; %1 is the row&apos;s label</extracomment>
        <translation>%1&#xa0;: MAX</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <extracomment>A row&apos;s label on the Skills, Troops and Artifacts tabs; %1 is the slot&apos;s number</extracomment>
        <translation>Case %1</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Heading over the skill level boxes</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>%1 level</source>
        <extracomment>The accessible name of a skill row&apos;s level box; %1 is the row&apos;s label (&quot;Slot 1&quot;)</extracomment>
        <translation>%1&#xa0;: niveau</translation>
    </message>
    <message>
        <source>1 = Basic
2 = Advanced
3 = Expert</source>
        <extracomment>The legend of the skill level numbers, one per line</extracomment>
        <translation>1 = Base
2 = Avancé
3 = Expert</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Heading over the troop creature boxes</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Heading over the troop amount boxes</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <extracomment>The accessible name of a troop row&apos;s amount box; %1 is the row&apos;s label (&quot;Slot 1&quot;)</extracomment>
        <translation>%1&#xa0;: nombre</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>%1 forgotten</source>
        <extracomment>A spell a hero lost in an Update; %1 is the spell (&quot;Spell: Bless forgotten&quot;)</extracomment>
        <translation>%1 oublié</translation>
    </message>
    <message>
        <source>%1 learned</source>
        <extracomment>A spell a hero gained in an Update; %1 is the spell (&quot;Spell: Bless learned&quot;)</extracomment>
        <translation>%1 appris</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>A building a castle lost in an Update; %1 is the building (&quot;Building: Tavern removed&quot;)</extracomment>
        <translation>%1 supprimé</translation>
    </message>
    <message>
        <source>%1 built</source>
        <extracomment>A building a castle gained in an Update; %1 is the building (&quot;Building: Tavern built&quot;)</extracomment>
        <translation>%1 construit</translation>
    </message>
    <message>
        <source>%1 word</source>
        <extracomment>The whole dwelling word of a castle, shown in hex; %1 is &quot;Dwelling&quot;</extracomment>
        <translation>%1 (mot)</translation>
    </message>
    <message>
        <source>Offset %1</source>
        <extracomment>Bytes of a record that no named field covers; %1 is their offset in the file</extracomment>
        <translation>Position %1</translation>
    </message>
</context>
<context>
    <name>Outline</name>
    <message>
        <source>Unknown</source>
        <extracomment>A hero&apos;s class that the file does not name</extracomment>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>Player  %1 - %2</source>
        <extracomment>A player&apos;s line in the outline: %1 is the player&apos;s number, %2 the kingdom&apos;s name</extracomment>
        <translation>Joueur  %1 - %2</translation>
    </message>
    <message>
        <source>Heroes</source>
        <translation>Héros</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Châteaux</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>A condition starts with a field, such as skill or gold.</source>
        <translation>Une condition commence par un champ, par exemple skill ou gold.</translation>
    </message>
    <message>
        <source>No field is called &quot;%1&quot;.</source>
        <translation>Aucun champ ne s’appelle &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a comparison and a number after it, such as %1 &gt;= 10.</source>
        <extracomment>%1 is a field of a number, such as attack</extracomment>
        <translation>&quot;%1&quot; doit être suivi d’une comparaison et d’un nombre, par exemple %1 &gt;= 10.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs = or != and a name after it.</source>
        <extracomment>%1 is a field of a name, such as type</extracomment>
        <translation>&quot;%1&quot; doit être suivi de = ou != et d’un nom.</translation>
    </message>
    <message>
        <source>Expected &quot;and&quot; or the end of the line, found &quot;%1&quot;.</source>
        <extracomment>%1 is what a recipe holds after a condition where &quot;and&quot; or the line&apos;s end should be</extracomment>
        <translation>&quot;and&quot; ou la fin de la ligne était attendu, trouvé &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unexpected &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; inattendu.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>%1 (one of: %2)</source>
        <extracomment>After an error, the names a misspelt or shortened name could mean</extracomment>
        <translation>%1 (au choix : %2)</translation>
    </message>
    <message>
        <source>The quoted name has no closing quote.</source>
        <translation>Le nom entre guillemets n’a pas de guillemet fermant.</translation>
    </message>
    <message>
        <source>&quot;#&quot; needs a code after it, such as #23.</source>
        <translation>&quot;#&quot; doit être suivi d’un code, par exemple #23.</translation>
    </message>
    <message>
        <source>This is no number.</source>
        <translation>Ce n’est pas un nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a name after it.</source>
        <translation>&quot;%1&quot; doit être suivi d’un nom.</translation>
    </message>
    <message>
        <source>No %1 is called &quot;%2&quot;.</source>
        <extracomment>%1 is the field a recipe names (&quot;skill&quot;, &quot;troop&quot;), %2 the name typed</extracomment>
        <translation>Aucun %1 ne s’appelle &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>More than one %1 begins with &quot;%2&quot;.</source>
        <extracomment>%1 is the field a recipe names (&quot;skill&quot;, &quot;troop&quot;), %2 the beginning typed</extracomment>
        <translation>Plus d’un %1 commence par &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The records of this line have no field &quot;%1&quot;.</source>
        <extracomment>%1 is a field a recipe names, such as gold</extracomment>
        <translation>Les enregistrements de cette ligne n’ont pas de champ « %1 ».</translation>
    </message>
    <message>
        <source>Expected &quot;:&quot; before the changes, found &quot;%1&quot;.</source>
        <translation>« : » attendu avant les changements, trouvé « %1 ».</translation>
    </message>
    <message>
        <source>Expected &quot;,&quot; or the end of the line, found &quot;%1&quot;.</source>
        <translation>« , » ou la fin de la ligne attendu, trouvé « %1 ».</translation>
    </message>
    <message>
        <source>A line starts with a target: hero, heroes, castle, castles or resources.</source>
        <translation>Une ligne commence par une cible : hero, heroes, castle, castles ou resources.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs an id from 0 to %2 or a quoted name.</source>
        <extracomment>%1 is &quot;hero&quot; or &quot;castle&quot;, %2 the highest id</extracomment>
        <translation>« %1 » demande un numéro de 0 à %2 ou un nom entre guillemets.</translation>
    </message>
    <message>
        <source>Expected &quot;player&quot; after &quot;of&quot;.</source>
        <translation>« player » attendu après « of ».</translation>
    </message>
    <message>
        <source>A player is named by its number, 1 to 6, or its quoted name.</source>
        <translation>Un joueur se désigne par son numéro, de 1 à 6, ou par son nom entre guillemets.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no Max button.</source>
        <extracomment>%1 is a field a recipe names, such as spell_points</extracomment>
        <translation>« %1 » n’a pas de bouton Max.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs =, += or -= and a number after it.</source>
        <extracomment>%1 is a field a recipe names, such as attack</extracomment>
        <translation>« %1 » doit être suivi de =, += ou -= et d’un nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs = after it.</source>
        <extracomment>%1 is a field a recipe names, such as troop</extracomment>
        <translation>« %1 » doit être suivi de =.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a slot number from 1 to %2.</source>
        <extracomment>%1 is a field a recipe names, such as troop; %2 its highest slot</extracomment>
        <translation>« %1 » demande un numéro d’emplacement de 1 à %2.</translation>
    </message>
    <message>
        <source>Expected all or none.</source>
        <translation>all ou none attendu.</translation>
    </message>
    <message>
        <source>Expected max.</source>
        <translation>max attendu.</translation>
    </message>
    <message>
        <source>A change starts with a field, such as attack or gold.</source>
        <translation>Un changement commence par un champ, comme attack ou gold.</translation>
    </message>
    <message>
        <source>The hero editor does not change a hero&apos;s class.</source>
        <extracomment>The hero editor shows a hero&apos;s class but has no box to change it</extracomment>
        <translation>L’éditeur de héros ne change pas la classe d’un héros.</translation>
    </message>
    <message>
        <source>Expected a level: a number or none.</source>
        <translation>Niveau attendu : un nombre ou none.</translation>
    </message>
    <message>
        <source>The hero editor does not empty an artifact slot.</source>
        <extracomment>The hero editor writes an artifact into a slot but never empties one</extracomment>
        <translation>L’éditeur de héros ne vide pas un emplacement d’artefact.</translation>
    </message>
    <message>
        <source>Expected on or off.</source>
        <translation>on ou off attendu.</translation>
    </message>
    <message>
        <source>The castle editor has no option for type %1.</source>
        <extracomment>%1 is a castle type&apos;s code as typed, such as #9</extracomment>
        <translation>L’éditeur de château n’a pas d’option pour le type %1.</translation>
    </message>
    <message>
        <source>&quot;buildings&quot; needs +, - or = after it.</source>
        <translation>« buildings » doit être suivi de +, - ou =.</translation>
    </message>
    <message>
        <source>Expected none, built, upgraded or upgraded twice.</source>
        <translation>none, built, upgraded ou upgraded twice attendu.</translation>
    </message>
    <message>
        <source>Dwelling %1 cannot be upgraded so far.</source>
        <extracomment>%1 is a dwelling&apos;s number</extracomment>
        <translation>L’habitation %1 ne peut pas être améliorée autant.</translation>
    </message>
    <message>
        <source>The hero has no free skill slot for %1.</source>
        <extracomment>%1 is a skill&apos;s name</extracomment>
        <translation>Le héros n’a pas d’emplacement de compétence libre pour %1.</translation>
    </message>
    <message>
        <source>The castle has no building called %1.</source>
        <extracomment>%1 is a building&apos;s caption, which in this castle names none of its boxes</extracomment>
        <translation>Le château n’a pas de bâtiment appelé %1.</translation>
    </message>
    <message>
        <source>A castle of this type cannot build %1.</source>
        <extracomment>%1 is a building or a dwelling&apos;s upgrade that the castle&apos;s type rules out</extracomment>
        <translation>Un château de ce type ne peut pas construire %1.</translation>
    </message>
    <message>
        <source>The outline lists no record for %1.</source>
        <extracomment>%1 is a recipe&apos;s target as typed, such as hero &quot;Nobody&quot; or castles of player 5</extracomment>
        <translation>Le plan ne liste aucun enregistrement pour %1.</translation>
    </message>
    <message>
        <source>More than one record is called &quot;%1&quot;.</source>
        <extracomment>%1 is a hero&apos;s or a castle&apos;s name as typed</extracomment>
        <translation>Plus d’un enregistrement s’appelle « %1 ».</translation>
    </message>
    <message>
        <source>The record does not lie inside the file.</source>
        <extracomment>A record a recipe picks that does not lie inside the file</extracomment>
        <translation>L’enregistrement ne se trouve pas dans le fichier.</translation>
    </message>
    <message>
        <source>%1 is left out: %2</source>
        <translation>%1 est laissé de côté : %2</translation>
    </message>
    <message>
        <source>%1 is left out, its editor refuses it: %2</source>
        <translation>%1 est laissé de côté, son éditeur le refuse : %2</translation>
    </message>
    <message>
        <source>These differences stay as they are:</source>
        <extracomment>A comment of a recipe made from a compare, before the differences its lines leave</extracomment>
        <translation>Ces différences restent telles quelles :</translation>
    </message>
</context>
<context>
    <name>RecordField</name>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Castle type</source>
        <translation>Type de château</translation>
    </message>
    <message>
        <source>Garrison slot</source>
        <translation>Case de garnison</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Bâtiment</translation>
    </message>
    <message>
        <source>Dwelling</source>
        <translation>Habitation</translation>
    </message>
    <message>
        <source>Mage guild level</source>
        <translation>Niveau de la guilde des mages</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Spell Points</source>
        <translation>Points de magie</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>Experience Points</source>
        <translation>Points d&apos;expérience</translation>
    </message>
    <message>
        <source>Attack Skill</source>
        <translation>Attaque</translation>
    </message>
    <message>
        <source>Defense Skill</source>
        <translation>Défense</translation>
    </message>
    <message>
        <source>Spell Power</source>
        <translation>Puissance magique</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Connaissance</translation>
    </message>
    <message>
        <source>Troop slot</source>
        <translation>Case de troupe</translation>
    </message>
    <message>
        <source>Skill slot</source>
        <translation>Case de compétence</translation>
    </message>
    <message>
        <source>Skill count</source>
        <translation>Nombre de compétences</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Artifact slot</source>
        <translation>Case d&apos;artefact</translation>
    </message>
    <message>
        <source>Lumber</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Ore</source>
        <translation>Minerai</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Soufre</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Gemmes</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>Gemmes</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Hero count</source>
        <translation>Nombre de héros</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Héros</translation>
    </message>
</context>
<context>
    <name>ShownValues</name>
    <message>
        <source>None</source>
        <extracomment>What a box or a line shows for an empty creature, artifact or skill slot
----------
What a box shows for an empty creature, artifact or skill slot</extracomment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A castle&apos;s owner; %1 is the player&apos;s number</extracomment>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>not built</source>
        <extracomment>A castle&apos;s building or dwelling</extracomment>
        <translation>non construit</translation>
    </message>
    <message>
        <source>built</source>
        <extracomment>A castle&apos;s building or dwelling</extracomment>
        <translation>construit</translation>
    </message>
    <message>
        <source>upgraded</source>
        <translation>amélioré</translation>
    </message>
    <message>
        <source>upgraded twice</source>
        <translation>amélioré deux fois</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>An empty list of a castle&apos;s buildings or dwellings</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>known</source>
        <extracomment>A hero&apos;s spell</extracomment>
        <translation>connu</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Troop %1</source>
        <extracomment>A castle&apos;s dwelling in a list; %1 is its number</extracomment>
        <translation>Troupe %1</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>Current File: </source>
        <translation>Fichier&#xa0;: </translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (lecture seule)</translation>
    </message>
    <message>
        <source>Current Player: </source>
        <translation>Joueur&#xa0;: </translation>
    </message>
    <message>
        <source>The record lies beyond the end of the file. Nothing was written.</source>
        <translation>L&apos;enregistrement se trouve au-delà de la fin du fichier. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is read-only. Nothing was written.</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: le fichier est en lecture seule. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 is no longer there: another program has removed or renamed it since it was opened. %2</source>
        <translation>%1 n&apos;est plus là&#xa0;: un autre programme l&apos;a supprimé ou renommé depuis son ouverture. %2</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Open it again from where it is now.</source>
        <translation>Rouvrez-le depuis son nouvel emplacement.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since this editor read it: the game or another program has written to it or replaced it.

Write Anyway writes the values shown here over it; Cancel writes nothing.</source>
        <translation>%1 a changé sur le disque depuis que cet éditeur l&apos;a lu&#xa0;: le jeu ou un autre programme l&apos;a modifié ou remplacé.

«&#xa0;Écrire quand même&#xa0;» écrit par-dessus les valeurs affichées ici&#xa0;; «&#xa0;Annuler&#xa0;» n&apos;écrit rien.</translation>
    </message>
    <message>
        <source>Write Anyway</source>
        <translation>Écrire quand même</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 has changed on disk where %2 would write, since this program wrote there: the game or another program has written to it.

Write Anyway writes over it; Cancel writes nothing.</source>
        <translation>%1 a changé sur le disque là où «&#xa0;%2&#xa0;» écrirait, depuis que ce programme y a écrit&#xa0;: le jeu ou un autre programme y a écrit.

«&#xa0;Écrire quand même&#xa0;» écrit par-dessus&#xa0;; «&#xa0;Annuler&#xa0;» n&apos;écrit rien.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since the list of players was made. It has been read again and the list rebuilt: choose the line once more.</source>
        <translation>%1 a changé sur le disque depuis la création de la liste des joueurs. Il a été relu et la liste reconstruite&#xa0;: choisissez de nouveau la ligne.</translation>
    </message>
    <message>
        <source>

The Update was only partly written: some of its values are in the file and the others are not.</source>
        <translation>

La modification n&apos;a été écrite qu&apos;en partie&#xa0;: certaines de ses valeurs sont dans le fichier, les autres non.</translation>
    </message>
    <message>
        <source>

Nothing was written.</source>
        <translation>

Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Current File: None</source>
        <translation>Fichier&#xa0;: aucun</translation>
    </message>
    <message>
        <source>Updated %1: 1 value</source>
        <extracomment>The status bar after an Update; %1 names the record (&quot;Lord Kilburn - Knight&quot;), %2 the number of values</extracomment>
        <translation>%1 appliqué : 1 valeur</translation>
    </message>
    <message>
        <source>Updated %1: %2 values</source>
        <translation>%1 appliqué : %2 valeurs</translation>
    </message>
    <message>
        <source>Undid %1: 1 value</source>
        <translation>%1 annulé : 1 valeur</translation>
    </message>
    <message>
        <source>Undid %1: %2 values</source>
        <translation>%1 annulé : %2 valeurs</translation>
    </message>
    <message>
        <source>Redid %1: 1 value</source>
        <translation>%1 rétabli : 1 valeur</translation>
    </message>
    <message>
        <source>Redid %1: %2 values</source>
        <translation>%1 rétabli : %2 valeurs</translation>
    </message>
    <message>
        <source>Fixed %1: 1 value</source>
        <translation>%1 corrigé : 1 valeur</translation>
    </message>
    <message>
        <source>Fixed %1: %2 values</source>
        <translation>%1 corrigé : %2 valeurs</translation>
    </message>
    <message>
        <source>Applied %1: 1 value</source>
        <extracomment>The status bar after a recipe&apos;s Apply; %1 names what it wrote (&quot;Change many: 3 records&quot;)</extracomment>
        <translation>%1 appliqué&#xa0;: 1 valeur</translation>
    </message>
    <message>
        <source>Applied %1: %2 values</source>
        <translation>%1 appliqué&#xa0;: %2 valeurs</translation>
    </message>
</context>
<context>
    <name>TroopRule</name>
    <message>
        <source>No Troop Type</source>
        <translation>Type de troupe manquant</translation>
    </message>
    <message>
        <source>No Troop Amount</source>
        <translation>Nombre de troupes manquant</translation>
    </message>
    <message>
        <source>Unknown Troop Type</source>
        <translation>Type de troupe inconnu</translation>
    </message>
    <message>
        <source>Slot %1 Error - %2</source>
        <extracomment>A troop row&apos;s fault: %1 is the slot&apos;s number, %2 the fault (&quot;No Troop Type&quot;)</extracomment>
        <translation>Erreur case %1 - %2</translation>
    </message>
    <message>
        <source>Amount Is Not A Number</source>
        <translation>Le nombre n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Amount Must Be From -32768 To 32767</source>
        <translation>Le nombre doit être compris entre -32768 et 32767</translation>
    </message>
    <message>
        <source>Amount Is Not a Number</source>
        <translation>Le nombre n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Amount Out of Range (-32768 - 32767)</source>
        <translation>Nombre hors limites (-32768 - 32767)</translation>
    </message>
    <message>
        <source>Amount Below 0</source>
        <extracomment>A hero&apos;s troop amount below 0, which the game reads as an empty slot</extracomment>
        <translation>Nombre inférieur à 0</translation>
    </message>
    <message>
        <source>No Creature Named &quot;%1&quot;</source>
        <extracomment>A troop row&apos;s creature text that names no creature of the list; %1 is the text</extracomment>
        <translation>Aucune créature nommée « %1 »</translation>
    </message>
</context>
<context>
    <name>oskelin::CastleEditor</name>
    <message>
        <source>Mage Level Error - Enter A Number From 0 To 255</source>
        <translation>Erreur de niveau de guilde - entrez un nombre de 0 à 255</translation>
    </message>
    <message>
        <source>Troop 1</source>
        <translation>Troupe 1</translation>
    </message>
    <message>
        <source>Troop 2</source>
        <translation>Troupe 2</translation>
    </message>
    <message>
        <source>Troop 3</source>
        <translation>Troupe 3</translation>
    </message>
    <message>
        <source>Troop 4</source>
        <translation>Troupe 4</translation>
    </message>
    <message>
        <source>Troop 5</source>
        <translation>Troupe 5</translation>
    </message>
    <message>
        <source>Troop 6</source>
        <translation>Troupe 6</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Amélioré</translation>
    </message>
    <message>
        <source>Upgrade 2</source>
        <translation>Amélioré 2</translation>
    </message>
    <message>
        <source>Players Castle         Oskelin Ver %1</source>
        <extracomment>The castle editor&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>Château du joueur         Oskelin Ver. %1</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Heading over the garrison&apos;s creature boxes</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Heading over the garrison&apos;s amount boxes</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <extracomment>A garrison row&apos;s label; %1 is the slot&apos;s number</extracomment>
        <translation>Case %1</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <extracomment>The accessible name of a garrison row&apos;s amount box; %1 is the row&apos;s label (&quot;Slot 1&quot;)</extracomment>
        <translation>%1&#xa0;: nombre</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>Button that fills in the largest amount</extracomment>
        <translation>Max</translation>
    </message>
    <message>
        <source>%1 Max</source>
        <extracomment>The accessible name of a garrison row&apos;s Max button; %1 is the row&apos;s label (&quot;Slot 1&quot;)</extracomment>
        <translation>%1&#xa0;: Max</translation>
    </message>
    <message>
        <source>Castle Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Castle Buildings:</source>
        <translation>Bâtiments&#xa0;:</translation>
    </message>
    <message>
        <source>Troop Buildings:</source>
        <translation>Habitations&#xa0;:</translation>
    </message>
    <message>
        <source>Mage Level</source>
        <translation>Niveau guilde</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Current Castle: </source>
        <translation>Château&#xa0;: </translation>
    </message>
</context>
<context>
    <name>oskelin::CheckForm</name>
    <message>
        <source>Check Save       Oskelin Ver %1</source>
        <translation>Vérifier la sauvegarde       Oskelin Ver. %1</translation>
    </message>
    <message>
        <source>F&amp;indings, by player and record:</source>
        <translation>&amp;Résultats, par joueur et par enregistrement&#xa0;:</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Findings, by player and record</source>
        <translation>Résultats, par joueur et par enregistrement</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Fix</source>
        <translation>&amp;Corriger</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Open the record&apos;s editor</source>
        <translation>Ouvrir l&apos;éditeur de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Fix the record as an Update would</source>
        <translation>Corriger l&apos;enregistrement comme le ferait «&#xa0;Appliquer&#xa0;»</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Aucun problème trouvé.</translation>
    </message>
    <message>
        <source>Findings: %1 structure, %2 refused, %3 rewritten.</source>
        <translation>Résultats&#xa0;: structure %1, refus %2, réécritures %3.</translation>
    </message>
    <message>
        <source>Under no player</source>
        <translation>Sans joueur</translation>
    </message>
    <message>
        <source>Player  %1 - %2</source>
        <translation>Joueur  %1 - %2</translation>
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
        <translation>vide</translation>
    </message>
    <message>
        <source>Compare Saves       Oskelin Ver %1</source>
        <translation>Comparer des sauvegardes       Oskelin Ver. %1</translation>
    </message>
    <message>
        <source>&amp;Differences, by player and record:</source>
        <translation>&amp;Différences, par joueur et par enregistrement&#xa0;:</translation>
    </message>
    <message>
        <source>Differences, by player and record</source>
        <translation>Différences, par joueur et par enregistrement</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The saves are the same.</source>
        <translation>Les sauvegardes sont identiques.</translation>
    </message>
    <message>
        <source>Values that differ: %1. Other bytes that differ: %2.</source>
        <translation>Valeurs différentes&#xa0;: %1. Autres octets différents&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The files&apos; sizes differ: %1 bytes in the open save, %2 in the other.</source>
        <translation>Les tailles des fichiers diffèrent&#xa0;: %1 octets dans la sauvegarde ouverte, %2 dans l&apos;autre.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Open save %1</source>
        <translation>Sauvegarde ouverte %1</translation>
    </message>
    <message>
        <source>Other save %1</source>
        <translation>Autre sauvegarde %1</translation>
    </message>
    <message>
        <source>Under no player</source>
        <translation>Sans joueur</translation>
    </message>
    <message>
        <source>Bytes outside every field</source>
        <translation>Octets hors de tout champ</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Offset %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>&amp;Take</source>
        <translation>&amp;Prendre</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Take the selected differences from the other save</source>
        <translation>Prendre les différences sélectionnées dans l&apos;autre sauvegarde</translation>
    </message>
    <message>
        <source>Open the record&apos;s editor</source>
        <translation>Ouvrir l&apos;éditeur de l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>oskelin::EditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>The Edit menu&apos;s Undo with what it takes back: &quot;&amp;Undo Resources of Player 1 - Ironfist&quot;</extracomment>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Ch&amp;ercher</translation>
    </message>
</context>
<context>
    <name>oskelin::HeroEditor</name>
    <message>
        <source>Hero Settings       Oskelin Ver %1</source>
        <extracomment>The hero editor&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>Réglages du héros       Oskelin Ver. %1</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <extracomment>The hero editor&apos;s tabs</extracomment>
        <translation>Artefacts</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>Troops</source>
        <translation>Troupes</translation>
    </message>
    <message>
        <source>Non-Combat Spells</source>
        <translation>Sorts hors combat</translation>
    </message>
    <message>
        <source>Combat Spells</source>
        <translation>Sorts de combat</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Compétences</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Current Hero: </source>
        <translation>Héros&#xa0;: </translation>
    </message>
</context>
<context>
    <name>oskelin::HistoryForm</name>
    <message>
        <source> (undone)</source>
        <translation> (annulée)</translation>
    </message>
    <message>
        <source> (partly undone)</source>
        <translation> (annulée en partie)</translation>
    </message>
    <message>
        <source>no value changed</source>
        <translation>aucune valeur modifiée</translation>
    </message>
    <message>
        <source>History of Updates       Oskelin Ver %1</source>
        <extracomment>The History window&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>Historique des modifications       Oskelin Ver. %1</translation>
    </message>
    <message>
        <source>&amp;Updates since the file was opened, oldest first:</source>
        <translation>&amp;Modifications depuis l&apos;ouverture du fichier, les plus anciennes d&apos;abord&#xa0;:</translation>
    </message>
    <message>
        <source>Updates since the file was opened, oldest first</source>
        <translation>Modifications depuis l&apos;ouverture du fichier, les plus anciennes d&apos;abord</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>oskelin::MainForm</name>
    <message>
        <source>Regular (*.GM1)</source>
        <translation>Normale (*.GM1)</translation>
    </message>
    <message>
        <source>CAMPAIGN (*.GMC)</source>
        <translation>CAMPAGNE (*.GMC)</translation>
    </message>
    <message>
        <source>            Oskelin - Ver %1    Main Screen</source>
        <extracomment>The main window&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>            Oskelin - Ver. %1    Écran principal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>Co&amp;mparer avec...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Fermer le fichier</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Heroes of Might And Magic II Saved Game Editor</source>
        <extracomment>The main window&apos;s title: the game&apos;s name stays as it is</extracomment>
        <translation>Éditeur de sauvegardes pour Heroes of Might And Magic II</translation>
    </message>
    <message>
        <source>List of All Players</source>
        <translation>Liste des joueurs</translation>
    </message>
    <message>
        <source>Open Saved Game For Editing</source>
        <translation>Ouvrir une sauvegarde à modifier</translation>
    </message>
    <message>
        <source>Use Plus and Minus signs to Expand and Contract List</source>
        <translation>Les signes plus et moins déplient et replient la liste</translation>
    </message>
    <message>
        <source>Double Click on Hero, Castle or Resource to Edit</source>
        <translation>Double-cliquez sur un héros, un château ou des ressources pour les modifier</translation>
    </message>
    <message>
        <source>Drop one saved game at a time.</source>
        <translation>Déposez une seule sauvegarde à la fois.</translation>
    </message>
    <message>
        <source>Only a saved game file on this computer can be dropped here.</source>
        <translation>Seul un fichier de sauvegarde présent sur cet ordinateur peut être déposé ici.</translation>
    </message>
    <message>
        <source>Drop a saved game, not a folder.</source>
        <translation>Déposez une sauvegarde, pas un dossier.</translation>
    </message>
    <message>
        <source>Oskelin Help</source>
        <translation>Aide d&apos;Oskelin</translation>
    </message>
    <message>
        <source>Compare With Saved Game</source>
        <translation>Comparer avec une sauvegarde</translation>
    </message>
    <message>
        <source>%1 is a regular save and %2 a campaign save. A regular and a campaign save are not compared: their records lie at other places.</source>
        <translation>%1 est une sauvegarde normale et %2 une sauvegarde de campagne. Une sauvegarde normale et une sauvegarde de campagne ne sont pas comparées&#xa0;: leurs enregistrements se trouvent à d&apos;autres endroits.</translation>
    </message>
    <message>
        <source>Resources of Player %1 - %2</source>
        <extracomment>The name of an Update of a player&apos;s resources: %1 the player&apos;s number, %2 the kingdom</extracomment>
        <translation>Ressources du joueur %1 - %2</translation>
    </message>
    <message>
        <source>&amp;Check Save...</source>
        <translation>&amp;Vérifier la sauvegarde...</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>Fix removes %1 from %2, as an Update would. Fix it?</source>
        <translation>«&#xa0;Corriger&#xa0;» retire %1 de %2, comme le ferait «&#xa0;Appliquer&#xa0;». Corriger&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Filter: a name, or skill Luck</source>
        <extracomment>The filter box&apos;s text while it is empty; &quot;skill Luck&quot; is a condition as typed, and stays as it is</extracomment>
        <translation>Filtre : un nom, ou skill Luck</translation>
    </message>
    <message>
        <source>Filter the outline</source>
        <translation>Filtrer la liste</translation>
    </message>
    <message>
        <source>Keeps the lines whose text holds the words typed, or the records that match conditions such as skill Luck, gold &lt; 1000 or type = Knight, joined by and.</source>
        <extracomment>&quot;skill Luck&quot;, &quot;gold &lt; 1000&quot;, &quot;type = Knight&quot; and &quot;and&quot; are typed as they stand</extracomment>
        <translation>Garde les lignes dont le texte contient les mots tapés, ou les fiches qui remplissent des conditions comme skill Luck, gold &lt; 1000 ou type = Knight, reliées par and.</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>&amp;Tout développer</translation>
    </message>
    <message>
        <source>&amp;Collapse All</source>
        <translation>Tout &amp;réduire</translation>
    </message>
    <message>
        <source>C&amp;hange Many...</source>
        <translation>Modifi&amp;er en masse...</translation>
    </message>
    <message>
        <source>No editor can set what is selected: there is nothing to take.</source>
        <translation>Aucun éditeur ne peut régler ce qui est sélectionné&#xa0;: il n&apos;y a rien à prendre.</translation>
    </message>
    <message>
        <source>Change many: %1 records</source>
        <translation>Modification en masse&#xa0;: %1 enregistrements</translation>
    </message>
</context>
<context>
    <name>oskelin::RecipeForm</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Change Many       Oskelin Ver %1</source>
        <translation>Modifier en masse       Oskelin Ver %1</translation>
    </message>
    <message>
        <source>Ready re&amp;cipes to start from:</source>
        <translation>Re&amp;cettes prêtes pour commencer&#xa0;:</translation>
    </message>
    <message>
        <source>Ready recipes to start from</source>
        <translation>Recettes prêtes pour commencer</translation>
    </message>
    <message>
        <source>&amp;Recipe, one line per target (&quot;resources of player 1: gold = max&quot;):</source>
        <translation>&amp;Recette, une ligne par cible (&quot;resources of player 1: gold = max&quot;)&#xa0;:</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Recette</translation>
    </message>
    <message>
        <source>&amp;What the recipe would change, by record:</source>
        <translation>Ce que la recette &amp;modifierait, par enregistrement&#xa0;:</translation>
    </message>
    <message>
        <source>What the recipe would change, by record</source>
        <translation>Ce que la recette modifierait, par enregistrement</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>Apply the recipe to the save</source>
        <translation>Appliquer la recette à la sauvegarde</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Every resource of a player to Max</source>
        <translation>Toutes les ressources d&apos;un joueur au maximum</translation>
    </message>
    <message>
        <source>Every spell to every hero of a player</source>
        <translation>Tous les sorts à chaque héros d&apos;un joueur</translation>
    </message>
    <message>
        <source>Every building and dwelling in a castle</source>
        <translation>Tous les bâtiments et habitations d&apos;un château</translation>
    </message>
    <message>
        <source>Every troop count of a player&apos;s heroes to Max</source>
        <translation>Chaque effectif des troupes des héros d&apos;un joueur au maximum</translation>
    </message>
    <message>
        <source>Type a recipe, or start from a ready one.</source>
        <translation>Tapez une recette, ou partez d&apos;une recette prête.</translation>
    </message>
    <message>
        <source>No save is open.</source>
        <translation>Aucune sauvegarde n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>The recipe cannot be read: nothing would be written.</source>
        <translation>La recette ne peut pas être lue&#xa0;: rien ne serait écrit.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Records refused: %1. Nothing would be written.</source>
        <translation>Enregistrements refusés&#xa0;: %1. Rien ne serait écrit.</translation>
    </message>
    <message>
        <source>Nothing would change.</source>
        <translation>Rien ne changerait.</translation>
    </message>
    <message>
        <source>Values that would change: %1, in records: %2.</source>
        <translation>Valeurs qui changeraient&#xa0;: %1, dans des enregistrements&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>oskelin::ResourceEditor</name>
    <message>
        <source>Lumber:</source>
        <translation>Bois&#xa0;:</translation>
    </message>
    <message>
        <source>Mercury:</source>
        <translation>Mercure&#xa0;:</translation>
    </message>
    <message>
        <source>Ore:</source>
        <translation>Minerai&#xa0;:</translation>
    </message>
    <message>
        <source>Sulfur:</source>
        <translation>Soufre&#xa0;:</translation>
    </message>
    <message>
        <source>Crystal:</source>
        <translation>Cristal&#xa0;:</translation>
    </message>
    <message>
        <source>Gems:</source>
        <translation>Gemmes&#xa0;:</translation>
    </message>
    <message>
        <source>Gold:</source>
        <translation>Or&#xa0;:</translation>
    </message>
    <message>
        <source>Players Resources               Oskelin Ver %1</source>
        <extracomment>The resource editor&apos;s caption; %1 is the version. The spaces set the text apart on the title bar.</extracomment>
        <translation>Ressources du joueur               Oskelin Ver. %1</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>Button that fills in the largest amount</extracomment>
        <translation>Max</translation>
    </message>
    <message>
        <source>%1 Max</source>
        <extracomment>The accessible name of a row&apos;s Max button; %1 is the resource (&quot;Gold&quot;)</extracomment>
        <translation>%1&#xa0;: Max</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
