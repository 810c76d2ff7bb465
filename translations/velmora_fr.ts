<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ArtistActions</name>
    <message>
        <source>%1 (%2–%3)</source>
        <translation>%1 (%2–%3)</translation>
    </message>
    <message>
        <source>Remove Artist</source>
        <translation>Retirer l’artiste</translation>
    </message>
    <message>
        <source>Show Contemporaries</source>
        <translation>Montrer les contemporains</translation>
    </message>
    <message>
        <source>Edit Artist…</source>
        <translation>Modifier l’artiste…</translation>
    </message>
    <message>
        <source>Remove Artist…</source>
        <translation>Retirer l’artiste…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy All Results</source>
        <translation>Copier tous les résultats</translation>
    </message>
    <message>
        <source>Open Lists Folder</source>
        <translation>Ouvrir le dossier des listes</translation>
    </message>
    <message>
        <source>Find Artist…</source>
        <translation>Chercher un artiste…</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé : %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rétabli : %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Remove %1 from %2?</source>
        <translation>Retirer %1 de %2 ?</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Authors</source>
        <translation>Écrivains</translation>
    </message>
    <message>
        <source>Poets</source>
        <translation>Poètes</translation>
    </message>
    <message>
        <source>Playwrights</source>
        <translation>Dramaturges</translation>
    </message>
    <message>
        <source>Musicians</source>
        <translation>Musiciens</translation>
    </message>
    <message>
        <source>Painters</source>
        <translation>Peintres</translation>
    </message>
    <message>
        <source>Photographers</source>
        <translation>Photographes</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Écrivain</translation>
    </message>
    <message>
        <source>Poet</source>
        <translation>Poète</translation>
    </message>
    <message>
        <source>Playwright</source>
        <translation>Dramaturge</translation>
    </message>
    <message>
        <source>Musician</source>
        <translation>Musicien</translation>
    </message>
    <message>
        <source>Painter</source>
        <translation>Peintre</translation>
    </message>
    <message>
        <source>Photographer</source>
        <translation>Photographe</translation>
    </message>
</context>
<context>
    <name>EditArtistForm</name>
    <message>
        <source>Edit Artist</source>
        <translation>Modifier l’artiste</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Catégorie</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>Year of &amp;Birth</source>
        <translation>Année de &amp;naissance</translation>
    </message>
    <message>
        <source>Year of &amp;Death</source>
        <translation>Année de &amp;mort</translation>
    </message>
    <message>
        <source>The Year of Death (%1) is before the Year of Birth (%2).</source>
        <translation>L’année de mort (%1) précède l’année de naissance (%2).</translation>
    </message>
</context>
<context>
    <name>FindArtistForm</name>
    <message>
        <source>Find Artist</source>
        <translation>Chercher un artiste</translation>
    </message>
    <message>
        <source>Any part of a name</source>
        <translation>N’importe quelle partie d’un nom</translation>
    </message>
    <message>
        <source>%1 (%2, %3–%4)</source>
        <translation>%1 (%2, %3–%4)</translation>
    </message>
</context>
<context>
    <name>ListEdit</name>
    <message>
        <source>The record &quot;%1&quot; is no longer in &quot;%2&quot;</source>
        <translation>La fiche « %1 » n’est plus dans « %2 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since Velmora wrote it; nothing was changed</source>
        <translation>« %1 » a été modifié par un autre programme depuis que Velmora l’a écrit ; rien n’a été changé</translation>
    </message>
</context>
<context>
    <name>ListFileError</name>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>C’est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>C’est une socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>C’est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is a symbolic link to a file that belongs to someone else</source>
        <translation>C’est un lien symbolique vers un fichier qui appartient à quelqu’un d’autre</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>ResultListModel</name>
    <message>
        <source>The birth year is after the death year</source>
        <translation>L’année de naissance suit l’année de mort</translation>
    </message>
    <message>
        <source>Age in %1: %2</source>
        <translation>Âge en %1 : %2</translation>
    </message>
    <message>
        <source>No shared years</source>
        <translation>Aucune année commune</translation>
    </message>
    <message>
        <source>Shared years: %1–%2 (%3)</source>
        <translation>Années communes : %1–%2 (%3)</translation>
    </message>
</context>
<context>
    <name>TfAbout</name>
    <message>
        <source>About Velmora</source>
        <translation>À propos de Velmora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Which artists lived at the same time as a chosen artist, or were alive in a chosen year.</source>
        <translation>Quels artistes ont vécu en même temps qu’un artiste choisi, ou étaient en vie une année choisie.</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licence : %1</translation>
    </message>
    <message>
        <source>The artist lists are in this folder:</source>
        <translation>Les listes d’artistes sont dans ce dossier :</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Ouvrir le dossier</translation>
    </message>
    <message>
        <source>The Programmer Formerly Known as Jovrek Orvan</source>
        <translation>Le programmeur autrefois connu sous le nom de Jovrek Orvan</translation>
    </message>
</context>
<context>
    <name>TfAddPerson</name>
    <message>
        <source>Add an Artist</source>
        <translation>Ajouter un artiste</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Year of Birth</source>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <source>Year of Death</source>
        <translation>Année de mort</translation>
    </message>
    <message>
        <source>&amp;Insert Record</source>
        <translation>&amp;Insérer la fiche</translation>
    </message>
    <message>
        <source>&amp;Clear Name and Years</source>
        <translation>&amp;Effacer nom et années</translation>
    </message>
    <message>
        <source>Unexpected case selector in btnAddRecordClick()</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfBooksLink</name>
    <message>
        <source>Brain Candy for Sale</source>
        <translation>Friandises pour l’esprit à vendre</translation>
    </message>
    <message>
        <source>If you find this application useful, you might want to check out my books here:</source>
        <translation>Si ce programme vous est utile, vous aimerez peut-être mes livres, ici :</translation>
    </message>
    <message>
        <source>and/or send your artist lists to:</source>
        <translation>et/ou envoyez vos listes d’artistes à :</translation>
    </message>
    <message>
        <source>The Programmer Formerly Known as Jovrek Orvan</source>
        <translation>Le programmeur autrefois connu sous le nom de Jovrek Orvan</translation>
    </message>
</context>
<context>
    <name>TfContemporaries</name>
    <message>
        <source>&quot;Velmora&quot; by Tamsorel (&quot;Jovrek&quot; Orvan Telmis)</source>
        <translation>« Velmora » par Tamsorel (« Jovrek » Orvan Telmis)</translation>
    </message>
    <message>
        <source>Select an artist from one of the drop-down lists OR enter a year and click the &quot;Show for Year&quot; button</source>
        <translation>Choisissez un artiste dans une des listes OU saisissez une année et cliquez sur « Voir l’année »</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>&amp;Show for Year</source>
        <translation>&amp;Voir l’année</translation>
    </message>
    <message>
        <source>Add Your Own:</source>
        <translation>Ajoutez les vôtres :</translation>
    </message>
    <message>
        <source>&amp;Add an Artist</source>
        <translation>&amp;Ajouter un artiste</translation>
    </message>
    <message>
        <source>This app rox like a hurricane!</source>
        <translation>Ce programme déménage comme un ouragan !</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>Résultats : %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
</context>
<context>
    <name>Velmora</name>
    <message>
        <source>Shows which artists lived at the same time as a chosen artist, or were alive in a chosen year. The artist lists are the files Authors.txt, Poets.txt, Playwrights.txt, Musicians.txt, Painters.txt and Photographers.txt in the current folder.</source>
        <translation>Montre quels artistes ont vécu en même temps qu’un artiste choisi, ou étaient en vie une année choisie. Les listes d’artistes sont les fichiers Authors.txt, Poets.txt, Playwrights.txt, Musicians.txt, Painters.txt et Photographers.txt du dossier courant.</translation>
    </message>
</context>
<context>
    <name>VelmoraApplication</name>
    <message>
        <source>Velmora could not copy the sample lists into its data folder:</source>
        <translation>Velmora n’a pas pu copier les listes d’exemple dans son dossier de données :</translation>
    </message>
    <message>
        <source>Velmora could not create its data folder:</source>
        <translation>Velmora n’a pas pu créer son dossier de données :</translation>
    </message>
    <message>
        <source>Velmora could not open its data folder:</source>
        <translation>Velmora n’a pas pu ouvrir son dossier de données :</translation>
    </message>
    <message>
        <source>Velmora cannot use its data folder:</source>
        <translation>Velmora ne peut pas utiliser son dossier de données :</translation>
    </message>
    <message>
        <source>It is not a folder</source>
        <translation>Ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>It is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <translation>C’est un lien symbolique vers « %1 », qui n’existe pas</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>Velmora works in &quot;%1&quot; instead.</source>
        <translation>Velmora travaille à la place dans « %1 ».</translation>
    </message>
</context>
<context>
    <name>VelmoraConst</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d’écriture</translation>
    </message>
    <message>
        <source>You must enter a name, a birth year, and a death year.</source>
        <translation>Vous devez saisir un nom, une année de naissance et une année de mort.</translation>
    </message>
    <message>
        <source>A name cannot contain a semicolon or a line break.</source>
        <translation>Un nom ne peut contenir ni point-virgule ni saut de ligne.</translation>
    </message>
    <message>
        <source>A name cannot contain a tab.</source>
        <translation>Un nom ne peut pas contenir de tabulation.</translation>
    </message>
    <message>
        <source>A name cannot contain a control character.</source>
        <translation>Un nom ne peut pas contenir de caractère de contrôle.</translation>
    </message>
    <message>
        <source>The Year of Birth must be a whole number, such as 1685 or -800.</source>
        <translation>L’année de naissance doit être un nombre entier, comme 1685 ou -800.</translation>
    </message>
    <message>
        <source>The Year of Death must be a whole number, such as 1750 or -740.</source>
        <translation>L’année de mort doit être un nombre entier, comme 1750 ou -740.</translation>
    </message>
    <message>
        <source>The Year of Death cannot be before the Year of Birth.</source>
        <translation>L’année de mort ne peut pas précéder l’année de naissance.</translation>
    </message>
    <message>
        <source>Record for %1 successfully inserted</source>
        <translation>Fiche de %1 insérée avec succès</translation>
    </message>
    <message>
        <source>Record for %1 already in %2; nothing added</source>
        <translation>La fiche de %1 est déjà dans %2 ; rien n’a été ajouté</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 text (it begins with a byte-order mark); the file must be UTF-8: save it as UTF-8 and try again.</source>
        <translation>« %1 » est un texte %2 (il commence par une marque d’ordre des octets) ; le fichier doit être en UTF-8 : enregistrez-le en UTF-8 et réessayez.</translation>
    </message>
    <message>
        <source>Cannot insert into file &quot;%1&quot;: it holds a NUL byte, and everything after it would be lost. Remove that byte with a text editor first</source>
        <translation>Impossible d’insérer dans le fichier « %1 » : il contient un octet NUL, et tout ce qui suit serait perdu. Retirez d’abord cet octet avec un éditeur de texte</translation>
    </message>
</context>
</TS>
