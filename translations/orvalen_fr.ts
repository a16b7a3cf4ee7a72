<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>orvalen::AnimationDialog</name>
    <message>
        <source>The animation was not saved as %1: %2</source>
        <translation>L&apos;animation n&apos;a pas été enregistrée sous %1 : %2</translation>
    </message>
    <message>
        <source>the name ends in .webm, .mp4 or .gif, or has no extension for a folder of PNG files</source>
        <translation>le nom se termine par .webm, .mp4 ou .gif, ou n&apos;a pas d&apos;extension pour un dossier de fichiers PNG</translation>
    </message>
    <message>
        <source>the end is before the start</source>
        <translation>la fin précède le début</translation>
    </message>
    <message>
        <source>more than %1 frames</source>
        <translation>plus de %1 images</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Frame %1 of %2, %3 left</source>
        <translation>Image %1 sur %2, reste %3</translation>
    </message>
    <message>
        <source>The name&apos;s ending chooses the format</source>
        <translation>La fin du nom choisit le format</translation>
    </message>
    <message>
        <source>Unknown format: use .webm, .mp4, .gif or no extension</source>
        <translation>Format inconnu : utilisez .webm, .mp4, .gif ou aucune extension</translation>
    </message>
    <message>
        <source>WebM video (VP9)</source>
        <translation>Vidéo WebM (VP9)</translation>
    </message>
    <message>
        <source>MP4 video (H.264)</source>
        <translation>Vidéo MP4 (H.264)</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>GIF animé</translation>
    </message>
    <message>
        <source>A folder of PNG files</source>
        <translation>Un dossier de fichiers PNG</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>Enregistrer l&apos;animation</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Du :</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Pas :</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>Images :</translation>
    </message>
    <message>
        <source>Until:</source>
        <translation>Jusqu&apos;au :</translation>
    </message>
    <message>
        <source>Frames per second:</source>
        <translation>Images par seconde :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>1× (500 × 500 pixels)</source>
        <translation>1× (500 × 500 pixels)</translation>
    </message>
    <message>
        <source>2× (1000 × 1000 pixels)</source>
        <translation>2× (1000 × 1000 pixels)</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistrée sous %1</translation>
    </message>
    <message>
        <source>Cancelled; nothing was saved</source>
        <translation>Annulé ; rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non enregistrée</translation>
    </message>
    <message>
        <source>backwards, the end is after the start</source>
        <translation>à rebours, la fin est après le début</translation>
    </message>
    <message>
        <source>Backwards</source>
        <translation>À rebours</translation>
    </message>
    <message>
        <source>The animation was not saved: %1 %2</source>
        <translation>L’animation n’a pas été enregistrée : %1 %2</translation>
    </message>
    <message>
        <source>An animation is being saved as %1 (frame %2 of %3). Stop it, keeping nothing of it, and close Orvalen?</source>
        <translation>Une animation est en cours d’enregistrement sous %1 (image %2 sur %3). L’arrêter, sans rien en garder, et fermer Orvalen ?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Saving the animation</source>
        <translation>Enregistrement de l’animation</translation>
    </message>
</context>
<context>
    <name>orvalen::AnimationDialogs</name>
    <message>
        <source>WebM video (*.webm)</source>
        <translation>Vidéo WebM (*.webm)</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>Vidéo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>GIF animé (*.gif)</translation>
    </message>
    <message>
        <source>Folder of PNG files (*)</source>
        <translation>Dossier de fichiers PNG (*)</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>Enregistrer l&apos;animation</translation>
    </message>
</context>
<context>
    <name>orvalen::AnimationWriter</name>
    <message>
        <source>the video encoder failed: %1</source>
        <translation>l’encodeur vidéo a échoué : %1</translation>
    </message>
    <message>
        <source>the video encoder %1 is of another version</source>
        <translation>l’encodeur vidéo %1 est d’une autre version</translation>
    </message>
    <message>
        <source>the video encoder %1 lacks an entry point</source>
        <translation>il manque un point d’entrée à l’encodeur vidéo %1</translation>
    </message>
    <message>
        <source>no video encoder (looked for %1)</source>
        <translation>aucun encodeur vidéo (cherché : %1)</translation>
    </message>
    <message>
        <source>unknown animation type (.webm, .mp4, .gif, or a folder name without an extension)</source>
        <translation>type d’animation inconnu (.webm, .mp4, .gif, ou un nom de dossier sans extension)</translation>
    </message>
</context>
<context>
    <name>orvalen::EventListModel</name>
    <message>
        <source>Opposition</source>
        <translation>Opposition</translation>
    </message>
    <message>
        <source>Conjunction</source>
        <translation>Conjonction</translation>
    </message>
    <message>
        <source>Inferior conjunction</source>
        <translation>Conjonction inférieure</translation>
    </message>
    <message>
        <source>Superior conjunction</source>
        <translation>Conjonction supérieure</translation>
    </message>
    <message>
        <source>Greatest elongation east</source>
        <translation>Plus grande élongation est</translation>
    </message>
    <message>
        <source>Greatest elongation west</source>
        <translation>Plus grande élongation ouest</translation>
    </message>
    <message>
        <source>Perihelion</source>
        <translation>Périhélie</translation>
    </message>
    <message>
        <source>Aphelion</source>
        <translation>Aphélie</translation>
    </message>
    <message>
        <source>Closest approach</source>
        <translation>Plus grand rapprochement</translation>
    </message>
    <message>
        <source>Time (UT)</source>
        <translation>Heure (UT)</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planète</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>%1 from the Sun</source>
        <translation>%1 du Soleil</translation>
    </message>
    <message>
        <source>%1 from the Earth</source>
        <translation>%1 de la Terre</translation>
    </message>
</context>
<context>
    <name>orvalen::EventsWindow</name>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Du :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Au :</translation>
    </message>
    <message>
        <source>Planets:</source>
        <translation>Planètes :</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Événements :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>The events found</source>
        <translation>Les événements trouvés</translation>
    </message>
    <message>
        <source>modern positions</source>
        <translation>positions modernes</translation>
    </message>
    <message>
        <source>fixed 1997 orbits</source>
        <translation>orbites fixes de 1997</translation>
    </message>
    <message>
        <source>Search cancelled</source>
        <translation>Recherche annulée</translation>
    </message>
    <message numerus="yes">
        <source>%n events, %1</source>
        <translation>
            <numerusform>%n événement, %1</numerusform>
            <numerusform>%n événements, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>With the modern positions</source>
        <translation>Avec les positions modernes</translation>
    </message>
    <message>
        <source>With the fixed 1997 orbits</source>
        <translation>Avec les orbites fixes de 1997</translation>
    </message>
    <message>
        <source>The list was not saved: %1: %2</source>
        <translation>La liste n’a pas été enregistrée : %1 : %2</translation>
    </message>
    <message>
        <source>Searching (%1)…</source>
        <translation>Recherche (%1)…</translation>
    </message>
    <message>
        <source>Not searched: %1 %2</source>
        <translation>Recherche non lancée : %1 %2</translation>
    </message>
    <message>
        <source>Not searched: the span is empty, From is after To</source>
        <translation>Recherche non lancée : la période est vide, « Du » est après « Au »</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Save events</source>
        <translation>Enregistrer les événements</translation>
    </message>
</context>
<context>
    <name>orvalen::FileWriting</name>
    <message>
        <source>no folder %1</source>
        <translation>pas de dossier %1</translation>
    </message>
    <message>
        <source>it is a symbolic link (nothing is written through a link)</source>
        <translation>c’est un lien symbolique (rien n’est écrit à travers un lien)</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>un dossier de ce nom prend la place</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a file of that name is in the way of the folder</source>
        <translation>un fichier de ce nom prend la place du dossier</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>le dossier n’est pas vide</translation>
    </message>
    <message>
        <source>not a name for a file</source>
        <translation>ce n’est pas un nom de fichier</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>opération non permise</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>plus de place sur le disque</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>le fichier existe</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>déplacement impossible d’un disque à l’autre</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>le nom de fichier est trop long</translation>
    </message>
</context>
<context>
    <name>orvalen::FullScreenWindow</name>
    <message>
        <source>Orvalen: full screen</source>
        <translation>Orvalen : plein écran</translation>
    </message>
    <message>
        <source>Solar system scene, full screen</source>
        <translation>Scène du Système solaire, plein écran</translation>
    </message>
    <message>
        <source>Space: play or stop · 1–5: step · B: backwards · arrows: turn · + −: zoom · T: trails · Esc: back</source>
        <translation>Espace : lecture ou arrêt · 1–5 : pas · B : à rebours · flèches : tourner · + − : zoom · T : traces · Échap : retour</translation>
    </message>
</context>
<context>
    <name>orvalen::GroupNames</name>
    <message>
        <source>Near-Earth objects</source>
        <translation>Géocroiseurs</translation>
    </message>
    <message>
        <source>Mars-crossers</source>
        <translation>Aréocroiseurs</translation>
    </message>
    <message>
        <source>Inner main belt</source>
        <translation>Ceinture principale interne</translation>
    </message>
    <message>
        <source>Middle main belt</source>
        <translation>Ceinture principale médiane</translation>
    </message>
    <message>
        <source>Outer main belt</source>
        <translation>Ceinture principale externe</translation>
    </message>
    <message>
        <source>Hildas</source>
        <translation>Hildas</translation>
    </message>
    <message>
        <source>Jupiter Trojans</source>
        <translation>Troyens de Jupiter</translation>
    </message>
    <message>
        <source>Beyond Jupiter</source>
        <translation>Au-delà de Jupiter</translation>
    </message>
    <message>
        <source>Other minor planets</source>
        <translation>Autres petites planètes</translation>
    </message>
    <message>
        <source>Comets</source>
        <translation>Comètes</translation>
    </message>
</context>
<context>
    <name>orvalen::InstantField</name>
    <message>
        <source>“%1” is not a date and time between %2 and %3, written as 2025-06-01 18:30</source>
        <translation>« %1 » n’est pas une date et une heure entre %2 et %3, écrite sous la forme 2025-06-01 18:30</translation>
    </message>
</context>
<context>
    <name>orvalen::MainWindow</name>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Temps:</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>a Present</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Montrer</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Orbits</source>
        <translation>Orbites</translation>
    </message>
    <message>
        <source>Distance from the Sun</source>
        <translation>Distance du Soleil</translation>
    </message>
    <message>
        <source>The coordinate system</source>
        <translation>Systeme de coordonnees</translation>
    </message>
    <message>
        <source>Date and time UT</source>
        <translation>UT date et l&apos;heure</translation>
    </message>
    <message>
        <source>Julian day</source>
        <translation>Julian day</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>Ecliptic axis</source>
        <translation>Axe ecliptique</translation>
    </message>
    <message>
        <source>X axis</source>
        <translation>Axe X</translation>
    </message>
    <message>
        <source>Y axis</source>
        <translation>Axe Y</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Annee</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The picture was not saved as %1: %2</source>
        <translation>L&apos;image n&apos;a pas été enregistrée sous %1 : %2</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Agrandissement %1</translation>
    </message>
    <message>
        <source>The view&apos;s command</source>
        <translation>La commande de la vue</translation>
    </message>
    <message numerus="yes">
        <source>The command leaves out the %n bodies pasted in: pasted lines have no file for --bodies to read. Save them in a file and load it to have them in the command.</source>
        <translation>
            <numerusform>La commande omet %n corps collé : les lignes collées n’ont pas de fichier que --bodies puisse lire. Enregistrez-le dans un fichier et chargez celui-ci pour l’avoir dans la commande.</numerusform>
            <numerusform>La commande omet %n corps collés : les lignes collées n’ont pas de fichier que --bodies puisse lire. Enregistrez-les dans un fichier et chargez celui-ci pour les avoir dans la commande.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvalen::PictureDialogs</name>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;JPEG picture (*.jpg *.jpeg)</source>
        <translation>Image PNG (*.png);;Image JPEG (*.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>orvalen::PlanetNames</name>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturne</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptune</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluton</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
</context>
<context>
    <name>orvalen::PlanetTableModel</name>
    <message>
        <source>E</source>
        <comment>east of the Sun: in the evening sky</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <comment>west of the Sun: in the morning sky</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>East of the Sun: in the evening sky</source>
        <translation>À l&apos;est du Soleil : dans le ciel du soir</translation>
    </message>
    <message>
        <source>West of the Sun: in the morning sky</source>
        <translation>À l&apos;ouest du Soleil : dans le ciel du matin</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planète</translation>
    </message>
    <message>
        <source>Illuminated</source>
        <translation>Fraction éclairée</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitude</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Constellation</translation>
    </message>
    <message>
        <source>Heliocentric ecliptic longitude, ecliptic and equinox of J2000</source>
        <translation>Longitude écliptique héliocentrique, écliptique et équinoxe J2000</translation>
    </message>
    <message>
        <source>Heliocentric ecliptic latitude, ecliptic of J2000</source>
        <translation>Latitude écliptique héliocentrique, écliptique J2000</translation>
    </message>
    <message>
        <source>Astrometric place seen from the Earth&apos;s centre: light-time corrected, equator and equinox of J2000</source>
        <translation>Position astrométrique vue du centre de la Terre : corrigée du temps de lumière, équateur et équinoxe J2000</translation>
    </message>
    <message>
        <source>Apparent place seen from the Earth&apos;s centre: with aberration, precession and nutation, true equator and equinox of date</source>
        <translation>Position apparente vue du centre de la Terre : avec aberration, précession et nutation, équateur et équinoxe vrais de la date</translation>
    </message>
    <message>
        <source>Angle between the planet and the Sun; E: east of the Sun, in the evening sky; W: west of it, in the morning sky</source>
        <translation>Angle entre la planète et le Soleil ; E : à l&apos;est du Soleil, dans le ciel du soir ; O : à l&apos;ouest, dans le ciel du matin</translation>
    </message>
    <message>
        <source>Fraction of the disc lit by the Sun</source>
        <translation>Fraction du disque éclairée par le Soleil</translation>
    </message>
    <message>
        <source>Longitude
(°)</source>
        <translation>Longitude
(°)</translation>
    </message>
    <message>
        <source>Latitude
(°)</source>
        <translation>Latitude
(°)</translation>
    </message>
    <message>
        <source>RA
J2000</source>
        <translation>AD
J2000</translation>
    </message>
    <message>
        <source>Dec
J2000</source>
        <translation>Déc.
J2000</translation>
    </message>
    <message>
        <source>RA
of date</source>
        <translation>AD
de la date</translation>
    </message>
    <message>
        <source>Dec
of date</source>
        <translation>Déc.
de la date</translation>
    </message>
    <message>
        <source>Elongation
(°)</source>
        <translation>Élongation
(°)</translation>
    </message>
    <message>
        <source>Phase angle
(°)</source>
        <translation>Angle de phase
(°)</translation>
    </message>
    <message>
        <source>From the Sun
(%1)</source>
        <translation>Du Soleil
(%1)</translation>
    </message>
    <message>
        <source>From the Earth
(%1)</source>
        <translation>De la Terre
(%1)</translation>
    </message>
    <message>
        <source>Light-time
(%1)</source>
        <translation>Temps de lumière
(%1)</translation>
    </message>
    <message>
        <source>* Elements more than a year from their epoch: the place is a rough guide</source>
        <translation>* Éléments à plus d’un an de leur époque : la position n’est qu’indicative</translation>
    </message>
</context>
<context>
    <name>orvalen::PlanetTableWindow</name>
    <message>
        <source>Planet table</source>
        <translation>Tableau des planètes</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>The planets seen from the Earth</source>
        <translation>Les planètes vues de la Terre</translation>
    </message>
    <message>
        <source>%1 UT — modern positions</source>
        <translation>%1 UT — positions modernes</translation>
    </message>
    <message>
        <source>%1 UT — fixed 1997 orbits</source>
        <translation>%1 UT — orbites fixes de 1997</translation>
    </message>
    <message>
        <source>The table was not saved as %1: %2</source>
        <translation>Le tableau n&apos;a pas été enregistré sous %1 : %2</translation>
    </message>
    <message>
        <source>Save table</source>
        <translation>Enregistrer le tableau</translation>
    </message>
</context>
<context>
    <name>orvalen::ScenePanel</name>
    <message>
        <source>east, in the evening sky</source>
        <translation>à l&apos;est, dans le ciel du soir</translation>
    </message>
    <message>
        <source>west, in the morning sky</source>
        <translation>à l&apos;ouest, dans le ciel du matin</translation>
    </message>
    <message>
        <source>%1
From the Sun: %2</source>
        <translation>%1
Du Soleil : %2</translation>
    </message>
    <message>
        <source>%1
From the Sun: %2
From the Earth: %3
Light-time: %4
Elongation: %5 %6</source>
        <translation>%1
Du Soleil : %2
De la Terre : %3
Temps de lumière : %4
Élongation : %5 %6</translation>
    </message>
    <message>
        <source>Elements of %1-%2-%3, %4 years from the shown instant</source>
        <translation>Éléments du %1-%2-%3, à %4 ans de l’instant affiché</translation>
    </message>
    <message>
        <source>The place is a rough guide: the elements are more than a year from their epoch</source>
        <translation>La position n’est qu’indicative : les éléments sont à plus d’un an de leur époque</translation>
    </message>
    <message>
        <source>Solar system scene</source>
        <translation>Scène du Système solaire</translation>
    </message>
    <message>
        <source>rotation %1, %2, %3; zoom %4</source>
        <translation>rotation %1, %2, %3 ; zoom %4</translation>
    </message>
    <message>
        <source>The planets around the Sun at %1, %2; %3</source>
        <translation>Les planètes autour du Soleil le %1, %2 ; %3</translation>
    </message>
    <message>
        <source>; the clock runs backwards</source>
        <translation> ; l’horloge tourne à rebours</translation>
    </message>
    <message>
        <source>; seen from %1 at the centre</source>
        <translation> ; au centre : %1</translation>
    </message>
</context>
<context>
    <name>orvalen::ScenePicture</name>
    <message>
        <source>a picture&apos;s name ends in .png, .jpg or .jpeg</source>
        <translation>le nom d&apos;une image se termine par .png, .jpg ou .jpeg</translation>
    </message>
</context>
<context>
    <name>orvalen::SmallBodiesWindow</name>
    <message>
        <source>Load comets and minor planets</source>
        <translation>Charger des comètes et des petites planètes</translation>
    </message>
    <message>
        <source>Minor Planet Center elements (*.dat *.DAT *.txt *.gz);;All files (*)</source>
        <translation>Éléments du Minor Planet Center (*.dat *.DAT *.txt *.gz);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Comets and minor planets</source>
        <translation>Comètes et petites planètes</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Charger…</translation>
    </message>
    <message>
        <source>Paste elements</source>
        <translation>Coller des éléments</translation>
    </message>
    <message>
        <source>Load the element lines on the clipboard, copied from a web page of the Minor Planet Center</source>
        <translation>Charger les lignes d’éléments du presse-papiers, copiées d’une page du Minor Planet Center</translation>
    </message>
    <message>
        <source>Bundled set</source>
        <translation>Jeu fourni</translation>
    </message>
    <message>
        <source>The bundled set (the ten largest asteroids and some well-known comets) has elements of 2022: years later its places are only a rough guide. For current elements, load the Minor Planet Center&apos;s MPCORB.DAT.gz (minor planets) or CometEls.txt (comets).</source>
        <translation>Le jeu fourni (les dix plus gros astéroïdes et quelques comètes connues) a des éléments de 2022 : des années plus tard, ses positions ne sont qu’indicatives. Pour des éléments à jour, chargez MPCORB.DAT.gz (petites planètes) ou CometEls.txt (comètes) du Minor Planet Center.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>Part of a designation or name</source>
        <translation>Partie d’une désignation ou d’un nom</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Type :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Minor planets</source>
        <translation>Petites planètes</translation>
    </message>
    <message>
        <source>Comets</source>
        <translation>Comètes</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Tout masquer</translation>
    </message>
    <message>
        <source>Follow all</source>
        <translation>Tout suivre</translation>
    </message>
    <message>
        <source>Follow none</source>
        <translation>Ne rien suivre</translation>
    </message>
    <message>
        <source>For every body the filter lists</source>
        <translation>Pour chaque corps que le filtre affiche</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove the selected bodies</source>
        <translation>Retirer les corps sélectionnés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Loaded comets and minor planets</source>
        <translation>Comètes et petites planètes chargées</translation>
    </message>
    <message>
        <source>the pasted lines</source>
        <translation>les lignes collées</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled: nothing was loaded.</source>
        <translation>La lecture de %1 a été annulée : rien n’a été chargé.</translation>
    </message>
    <message numerus="yes">
        <source>%n bodies loaded from %1</source>
        <translation>
            <numerusform>%n corps chargé depuis %1</numerusform>
            <numerusform>%n corps chargés depuis %1</numerusform>
        </translation>
    </message>
    <message>
        <source>all are followed</source>
        <translation>tous sont suivis</translation>
    </message>
    <message>
        <source>shown as marks: tick Followed for names, orbits and the table</source>
        <translation>affichés comme repères : cochez Suivi pour les noms, les orbites et le tableau</translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be read</source>
        <translation>
            <numerusform>%n ligne n’a pas pu être lue</numerusform>
            <numerusform>%n lignes n’ont pas pu être lues</numerusform>
        </translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>The colours of the points in the scene, from the palette of Okabe and Ito, which reads for colour-blind eyes too. Untick a group to hide its points; followed bodies keep their marks.</source>
        <translation>Les couleurs des points de la scène viennent de la palette d&apos;Okabe et Ito, lisible aussi pour les yeux daltoniens. Décochez un groupe pour masquer ses points ; les corps suivis gardent leurs marques.</translation>
    </message>
    <message numerus="yes">
        <source>%n loaded; ticked, their points are drawn in the scene</source>
        <translation>
            <numerusform>%n chargé ; coché, ses points sont dessinés dans la scène</numerusform>
            <numerusform>%n chargés ; coché, leurs points sont dessinés dans la scène</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n loaded</source>
        <translation>
            <numerusform>%1 : %n chargé</numerusform>
            <numerusform>%1 : %n chargés</numerusform>
        </translation>
    </message>
    <message>
        <source>For every body the filter lists, at most %1: narrow the filter to follow them</source>
        <translation>Pour chaque corps que le filtre affiche, %1 au plus : restreignez le filtre pour les suivre</translation>
    </message>
</context>
<context>
    <name>orvalen::SmallBodyListModel</name>
    <message>
        <source>More than a year from the shown instant: the places are a rough guide</source>
        <translation>À plus d’un an de l’instant affiché : les positions ne sont qu’indicatives</translation>
    </message>
    <message>
        <source>comet</source>
        <translation>comète</translation>
    </message>
    <message>
        <source>minor planet</source>
        <translation>petite planète</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>q %1</source>
        <translation>q %1</translation>
    </message>
    <message>
        <source>a %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <source>Designation and name</source>
        <translation>Désignation et nom</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Epoch</source>
        <translation>Époque</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>q or a (AU)</source>
        <translation>q ou a (ua)</translation>
    </message>
    <message>
        <source>e</source>
        <translation>e</translation>
    </message>
    <message>
        <source>i (°)</source>
        <translation>i (°)</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Affiché</translation>
    </message>
    <message>
        <source>Followed</source>
        <translation>Suivi</translation>
    </message>
</context>
<context>
    <name>orvalen::TableDialogs</name>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>orvalen::Units</name>
    <message>
        <source>AU</source>
        <comment>astronomical units</comment>
        <translation>ua</translation>
    </message>
    <message>
        <source>million km</source>
        <translation>millions de km</translation>
    </message>
    <message>
        <source>min</source>
        <comment>minutes of time</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>%1h %2m %3s</source>
        <comment>a right ascension: hours, minutes, seconds</comment>
        <translation>%1h %2m %3s</translation>
    </message>
</context>
</TS>
