<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>orvalen::AnimationDialog</name>
    <message>
        <source>The animation was not saved as %1: %2</source>
        <translation>Die Animation wurde nicht als %1 gespeichert: %2</translation>
    </message>
    <message>
        <source>the name ends in .webm, .mp4 or .gif, or has no extension for a folder of PNG files</source>
        <translation>der Name endet auf .webm, .mp4 oder .gif oder hat für einen Ordner mit PNG-Dateien keine Endung</translation>
    </message>
    <message>
        <source>the end is before the start</source>
        <translation>das Ende liegt vor dem Anfang</translation>
    </message>
    <message>
        <source>more than %1 frames</source>
        <translation>mehr als %1 Bilder</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Frame %1 of %2, %3 left</source>
        <translation>Bild %1 von %2, noch %3</translation>
    </message>
    <message>
        <source>The name&apos;s ending chooses the format</source>
        <translation>Die Endung des Namens wählt das Format</translation>
    </message>
    <message>
        <source>Unknown format: use .webm, .mp4, .gif or no extension</source>
        <translation>Unbekanntes Format: .webm, .mp4, .gif oder keine Endung verwenden</translation>
    </message>
    <message>
        <source>WebM video (VP9)</source>
        <translation>WebM-Video (VP9)</translation>
    </message>
    <message>
        <source>MP4 video (H.264)</source>
        <translation>MP4-Video (H.264)</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>Animiertes GIF</translation>
    </message>
    <message>
        <source>A folder of PNG files</source>
        <translation>Ein Ordner mit PNG-Dateien</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>Animation speichern</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Schritt:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>Bilder:</translation>
    </message>
    <message>
        <source>Until:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Frames per second:</source>
        <translation>Bilder pro Sekunde:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>1× (500 × 500 pixels)</source>
        <translation>1× (500 × 500 Pixel)</translation>
    </message>
    <message>
        <source>2× (1000 × 1000 pixels)</source>
        <translation>2× (1000 × 1000 Pixel)</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schliessen</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Cancelled; nothing was saved</source>
        <translation>Abgebrochen; nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>backwards, the end is after the start</source>
        <translation>rückwärts liegt das Ende nach dem Anfang</translation>
    </message>
    <message>
        <source>Backwards</source>
        <translation>Rückwärts</translation>
    </message>
    <message>
        <source>The animation was not saved: %1 %2</source>
        <translation>Die Animation wurde nicht gespeichert: %1 %2</translation>
    </message>
    <message>
        <source>An animation is being saved as %1 (frame %2 of %3). Stop it, keeping nothing of it, and close Orvalen?</source>
        <translation>Eine Animation wird als %1 gespeichert (Bild %2 von %3). Abbrechen, ohne etwas davon zu behalten, und Orvalen schließen?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Saving the animation</source>
        <translation>Speichern der Animation</translation>
    </message>
</context>
<context>
    <name>orvalen::AnimationDialogs</name>
    <message>
        <source>WebM video (*.webm)</source>
        <translation>WebM-Video (*.webm)</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>MP4-Video (*.mp4)</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>Animiertes GIF (*.gif)</translation>
    </message>
    <message>
        <source>Folder of PNG files (*)</source>
        <translation>Ordner mit PNG-Dateien (*)</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>Animation speichern</translation>
    </message>
</context>
<context>
    <name>orvalen::AnimationWriter</name>
    <message>
        <source>the video encoder failed: %1</source>
        <translation>der Video-Encoder ist gescheitert: %1</translation>
    </message>
    <message>
        <source>the video encoder %1 is of another version</source>
        <translation>der Video-Encoder %1 hat eine andere Version</translation>
    </message>
    <message>
        <source>the video encoder %1 lacks an entry point</source>
        <translation>dem Video-Encoder %1 fehlt ein Einsprungpunkt</translation>
    </message>
    <message>
        <source>no video encoder (looked for %1)</source>
        <translation>kein Video-Encoder (gesucht: %1)</translation>
    </message>
    <message>
        <source>unknown animation type (.webm, .mp4, .gif, or a folder name without an extension)</source>
        <translation>unbekannte Animationsart (.webm, .mp4, .gif oder ein Ordnername ohne Endung)</translation>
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
        <translation>Konjunktion</translation>
    </message>
    <message>
        <source>Inferior conjunction</source>
        <translation>Untere Konjunktion</translation>
    </message>
    <message>
        <source>Superior conjunction</source>
        <translation>Obere Konjunktion</translation>
    </message>
    <message>
        <source>Greatest elongation east</source>
        <translation>Größte östliche Elongation</translation>
    </message>
    <message>
        <source>Greatest elongation west</source>
        <translation>Größte westliche Elongation</translation>
    </message>
    <message>
        <source>Perihelion</source>
        <translation>Perihel</translation>
    </message>
    <message>
        <source>Aphelion</source>
        <translation>Aphel</translation>
    </message>
    <message>
        <source>Closest approach</source>
        <translation>Größte Annäherung</translation>
    </message>
    <message>
        <source>Time (UT)</source>
        <translation>Zeit (UT)</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planet</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>%1 from the Sun</source>
        <translation>%1 von der Sonne</translation>
    </message>
    <message>
        <source>%1 from the Earth</source>
        <translation>%1 von der Erde</translation>
    </message>
</context>
<context>
    <name>orvalen::EventsWindow</name>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Planets:</source>
        <translation>Planeten:</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Ereignisse:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>The events found</source>
        <translation>Die gefundenen Ereignisse</translation>
    </message>
    <message>
        <source>modern positions</source>
        <translation>moderne Positionen</translation>
    </message>
    <message>
        <source>fixed 1997 orbits</source>
        <translation>feste Bahnen von 1997</translation>
    </message>
    <message>
        <source>Search cancelled</source>
        <translation>Suche abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source>%n events, %1</source>
        <translation>
            <numerusform>%n Ereignis, %1</numerusform>
            <numerusform>%n Ereignisse, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>With the modern positions</source>
        <translation>Mit den modernen Positionen</translation>
    </message>
    <message>
        <source>With the fixed 1997 orbits</source>
        <translation>Mit den festen Bahnen von 1997</translation>
    </message>
    <message>
        <source>The list was not saved: %1: %2</source>
        <translation>Die Liste wurde nicht gespeichert: %1: %2</translation>
    </message>
    <message>
        <source>Searching (%1)…</source>
        <translation>Suche (%1)…</translation>
    </message>
    <message>
        <source>Not searched: %1 %2</source>
        <translation>Nicht gesucht: %1 %2</translation>
    </message>
    <message>
        <source>Not searched: the span is empty, From is after To</source>
        <translation>Nicht gesucht: der Zeitraum ist leer, „Von“ liegt nach „Bis“</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Save events</source>
        <translation>Ereignisse speichern</translation>
    </message>
</context>
<context>
    <name>orvalen::FileWriting</name>
    <message>
        <source>no folder %1</source>
        <translation>kein Ordner %1</translation>
    </message>
    <message>
        <source>it is a symbolic link (nothing is written through a link)</source>
        <translation>es ist ein symbolischer Link (durch einen Link wird nichts geschrieben)</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>ein Ordner dieses Namens steht im Weg</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>a file of that name is in the way of the folder</source>
        <translation>eine Datei dieses Namens steht dem Ordner im Weg</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>der Ordner ist nicht leer</translation>
    </message>
    <message>
        <source>not a name for a file</source>
        <translation>kein Name für eine Datei</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht erlaubt</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>die Datei existiert</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Verschieben zwischen Datenträgern nicht möglich</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>der Dateiname ist zu lang</translation>
    </message>
</context>
<context>
    <name>orvalen::FullScreenWindow</name>
    <message>
        <source>Orvalen: full screen</source>
        <translation>Orvalen: Vollbild</translation>
    </message>
    <message>
        <source>Solar system scene, full screen</source>
        <translation>Szene des Sonnensystems, Vollbild</translation>
    </message>
    <message>
        <source>Space: play or stop · 1–5: step · B: backwards · arrows: turn · + −: zoom · T: trails · Esc: back</source>
        <translation>Leertaste: Start oder Stopp · 1–5: Schritt · B: rückwärts · Pfeile: drehen · + −: Zoom · T: Spuren · Esc: zurück</translation>
    </message>
</context>
<context>
    <name>orvalen::GroupNames</name>
    <message>
        <source>Near-Earth objects</source>
        <translation>Erdnahe Objekte</translation>
    </message>
    <message>
        <source>Mars-crossers</source>
        <translation>Marsbahnkreuzer</translation>
    </message>
    <message>
        <source>Inner main belt</source>
        <translation>Innerer Hauptgürtel</translation>
    </message>
    <message>
        <source>Middle main belt</source>
        <translation>Mittlerer Hauptgürtel</translation>
    </message>
    <message>
        <source>Outer main belt</source>
        <translation>Äußerer Hauptgürtel</translation>
    </message>
    <message>
        <source>Hildas</source>
        <translation>Hilda-Gruppe</translation>
    </message>
    <message>
        <source>Jupiter Trojans</source>
        <translation>Jupiter-Trojaner</translation>
    </message>
    <message>
        <source>Beyond Jupiter</source>
        <translation>Jenseits des Jupiter</translation>
    </message>
    <message>
        <source>Other minor planets</source>
        <translation>Andere Kleinplaneten</translation>
    </message>
    <message>
        <source>Comets</source>
        <translation>Kometen</translation>
    </message>
</context>
<context>
    <name>orvalen::InstantField</name>
    <message>
        <source>“%1” is not a date and time between %2 and %3, written as 2025-06-01 18:30</source>
        <translation>„%1“ ist kein Datum mit Uhrzeit zwischen %2 und %3 in der Form 2025-06-01 18:30</translation>
    </message>
</context>
<context>
    <name>orvalen::MainWindow</name>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Orbits</source>
        <translation>Orbits</translation>
    </message>
    <message>
        <source>Distance from the Sun</source>
        <translation>Entfernung zur Sonne</translation>
    </message>
    <message>
        <source>The coordinate system</source>
        <translation>das Koordinatensystem</translation>
    </message>
    <message>
        <source>Date and time UT</source>
        <translation>Datum und Uhrzeit UT</translation>
    </message>
    <message>
        <source>Julian day</source>
        <translation>Julian Tage</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>Ecliptic axis</source>
        <translation>Achse Ekliptik</translation>
    </message>
    <message>
        <source>X axis</source>
        <translation>Achse X</translation>
    </message>
    <message>
        <source>Y axis</source>
        <translation>Achse Y</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schliessen</translation>
    </message>
    <message>
        <source>The picture was not saved as %1: %2</source>
        <translation>Das Bild wurde nicht als %1 gespeichert: %2</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Vergrößerung %1</translation>
    </message>
    <message>
        <source>The view&apos;s command</source>
        <translation>Der Befehl der Ansicht</translation>
    </message>
    <message numerus="yes">
        <source>The command leaves out the %n bodies pasted in: pasted lines have no file for --bodies to read. Save them in a file and load it to have them in the command.</source>
        <translation>
            <numerusform>Der Befehl lässt %n eingefügten Körper aus: Eingefügte Zeilen haben keine Datei, die --bodies lesen könnte. Speichern Sie ihn in einer Datei und laden Sie diese, damit er im Befehl steht.</numerusform>
            <numerusform>Der Befehl lässt %n eingefügte Körper aus: Eingefügte Zeilen haben keine Datei, die --bodies lesen könnte. Speichern Sie sie in einer Datei und laden Sie diese, damit sie im Befehl stehen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvalen::PictureDialogs</name>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;JPEG picture (*.jpg *.jpeg)</source>
        <translation>PNG-Bild (*.png);;JPEG-Bild (*.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>orvalen::PlanetNames</name>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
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
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluto</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
</context>
<context>
    <name>orvalen::PlanetTableModel</name>
    <message>
        <source>E</source>
        <comment>east of the Sun: in the evening sky</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>W</source>
        <comment>west of the Sun: in the morning sky</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>East of the Sun: in the evening sky</source>
        <translation>Östlich der Sonne: am Abendhimmel</translation>
    </message>
    <message>
        <source>West of the Sun: in the morning sky</source>
        <translation>Westlich der Sonne: am Morgenhimmel</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planet</translation>
    </message>
    <message>
        <source>Illuminated</source>
        <translation>Beleuchteter Anteil</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Helligkeit (mag)</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Sternbild</translation>
    </message>
    <message>
        <source>Heliocentric ecliptic longitude, ecliptic and equinox of J2000</source>
        <translation>Heliozentrische ekliptikale Länge, Ekliptik und Äquinoktium J2000</translation>
    </message>
    <message>
        <source>Heliocentric ecliptic latitude, ecliptic of J2000</source>
        <translation>Heliozentrische ekliptikale Breite, Ekliptik J2000</translation>
    </message>
    <message>
        <source>Astrometric place seen from the Earth&apos;s centre: light-time corrected, equator and equinox of J2000</source>
        <translation>Astrometrischer Ort vom Erdmittelpunkt aus: lichtlaufzeitkorrigiert, Äquator und Äquinoktium J2000</translation>
    </message>
    <message>
        <source>Apparent place seen from the Earth&apos;s centre: with aberration, precession and nutation, true equator and equinox of date</source>
        <translation>Scheinbarer Ort vom Erdmittelpunkt aus: mit Aberration, Präzession und Nutation, wahrer Äquator und wahres Äquinoktium des Datums</translation>
    </message>
    <message>
        <source>Angle between the planet and the Sun; E: east of the Sun, in the evening sky; W: west of it, in the morning sky</source>
        <translation>Winkel zwischen Planet und Sonne; O: östlich der Sonne, am Abendhimmel; W: westlich von ihr, am Morgenhimmel</translation>
    </message>
    <message>
        <source>Fraction of the disc lit by the Sun</source>
        <translation>Von der Sonne beleuchteter Anteil der Scheibe</translation>
    </message>
    <message>
        <source>Longitude
(°)</source>
        <translation>Länge
(°)</translation>
    </message>
    <message>
        <source>Latitude
(°)</source>
        <translation>Breite
(°)</translation>
    </message>
    <message>
        <source>RA
J2000</source>
        <translation>Rekt.
J2000</translation>
    </message>
    <message>
        <source>Dec
J2000</source>
        <translation>Dekl.
J2000</translation>
    </message>
    <message>
        <source>RA
of date</source>
        <translation>Rekt.
des Datums</translation>
    </message>
    <message>
        <source>Dec
of date</source>
        <translation>Dekl.
des Datums</translation>
    </message>
    <message>
        <source>Elongation
(°)</source>
        <translation>Elongation
(°)</translation>
    </message>
    <message>
        <source>Phase angle
(°)</source>
        <translation>Phasenwinkel
(°)</translation>
    </message>
    <message>
        <source>From the Sun
(%1)</source>
        <translation>Von der Sonne
(%1)</translation>
    </message>
    <message>
        <source>From the Earth
(%1)</source>
        <translation>Von der Erde
(%1)</translation>
    </message>
    <message>
        <source>Light-time
(%1)</source>
        <translation>Lichtlaufzeit
(%1)</translation>
    </message>
    <message>
        <source>* Elements more than a year from their epoch: the place is a rough guide</source>
        <translation>* Bahnelemente mehr als ein Jahr von ihrer Epoche entfernt: der Ort ist nur ein grober Anhalt</translation>
    </message>
</context>
<context>
    <name>orvalen::PlanetTableWindow</name>
    <message>
        <source>Planet table</source>
        <translation>Planetentabelle</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>The planets seen from the Earth</source>
        <translation>Die Planeten von der Erde aus gesehen</translation>
    </message>
    <message>
        <source>%1 UT — modern positions</source>
        <translation>%1 UT — moderne Positionen</translation>
    </message>
    <message>
        <source>%1 UT — fixed 1997 orbits</source>
        <translation>%1 UT — feste Bahnen von 1997</translation>
    </message>
    <message>
        <source>The table was not saved as %1: %2</source>
        <translation>Die Tabelle wurde nicht als %1 gespeichert: %2</translation>
    </message>
    <message>
        <source>Save table</source>
        <translation>Tabelle speichern</translation>
    </message>
</context>
<context>
    <name>orvalen::ScenePanel</name>
    <message>
        <source>east, in the evening sky</source>
        <translation>östlich, am Abendhimmel</translation>
    </message>
    <message>
        <source>west, in the morning sky</source>
        <translation>westlich, am Morgenhimmel</translation>
    </message>
    <message>
        <source>%1
From the Sun: %2</source>
        <translation>%1
Von der Sonne: %2</translation>
    </message>
    <message>
        <source>%1
From the Sun: %2
From the Earth: %3
Light-time: %4
Elongation: %5 %6</source>
        <translation>%1
Von der Sonne: %2
Von der Erde: %3
Lichtlaufzeit: %4
Elongation: %5 %6</translation>
    </message>
    <message>
        <source>Elements of %1-%2-%3, %4 years from the shown instant</source>
        <translation>Bahnelemente vom %1-%2-%3, %4 Jahre vom gezeigten Zeitpunkt</translation>
    </message>
    <message>
        <source>The place is a rough guide: the elements are more than a year from their epoch</source>
        <translation>Der Ort ist nur ein grober Anhalt: die Bahnelemente liegen mehr als ein Jahr von ihrer Epoche entfernt</translation>
    </message>
    <message>
        <source>Solar system scene</source>
        <translation>Szene des Sonnensystems</translation>
    </message>
    <message>
        <source>rotation %1, %2, %3; zoom %4</source>
        <translation>Drehung %1, %2, %3; Zoom %4</translation>
    </message>
    <message>
        <source>The planets around the Sun at %1, %2; %3</source>
        <translation>Die Planeten um die Sonne am %1, %2; %3</translation>
    </message>
    <message>
        <source>; the clock runs backwards</source>
        <translation>; die Uhr läuft rückwärts</translation>
    </message>
    <message>
        <source>; seen from %1 at the centre</source>
        <translation>; in der Mitte: %1</translation>
    </message>
</context>
<context>
    <name>orvalen::ScenePicture</name>
    <message>
        <source>a picture&apos;s name ends in .png, .jpg or .jpeg</source>
        <translation>der Name eines Bildes endet auf .png, .jpg oder .jpeg</translation>
    </message>
</context>
<context>
    <name>orvalen::SmallBodiesWindow</name>
    <message>
        <source>Load comets and minor planets</source>
        <translation>Kometen und Kleinplaneten laden</translation>
    </message>
    <message>
        <source>Minor Planet Center elements (*.dat *.DAT *.txt *.gz);;All files (*)</source>
        <translation>Bahnelemente des Minor Planet Center (*.dat *.DAT *.txt *.gz);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Comets and minor planets</source>
        <translation>Kometen und Kleinplaneten</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Paste elements</source>
        <translation>Elemente einfügen</translation>
    </message>
    <message>
        <source>Load the element lines on the clipboard, copied from a web page of the Minor Planet Center</source>
        <translation>Die Elementzeilen aus der Zwischenablage laden, kopiert von einer Seite des Minor Planet Center</translation>
    </message>
    <message>
        <source>Bundled set</source>
        <translation>Mitgelieferte Auswahl</translation>
    </message>
    <message>
        <source>The bundled set (the ten largest asteroids and some well-known comets) has elements of 2022: years later its places are only a rough guide. For current elements, load the Minor Planet Center&apos;s MPCORB.DAT.gz (minor planets) or CometEls.txt (comets).</source>
        <translation>Die mitgelieferte Auswahl (die zehn größten Asteroiden und einige bekannte Kometen) hat Bahnelemente von 2022: Jahre später sind ihre Orte nur ein grober Anhalt. Für aktuelle Elemente MPCORB.DAT.gz (Kleinplaneten) oder CometEls.txt (Kometen) des Minor Planet Center laden.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Part of a designation or name</source>
        <translation>Teil einer Bezeichnung oder eines Namens</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Minor planets</source>
        <translation>Kleinplaneten</translation>
    </message>
    <message>
        <source>Comets</source>
        <translation>Kometen</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle zeigen</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Alle ausblenden</translation>
    </message>
    <message>
        <source>Follow all</source>
        <translation>Allen folgen</translation>
    </message>
    <message>
        <source>Follow none</source>
        <translation>Keinem folgen</translation>
    </message>
    <message>
        <source>For every body the filter lists</source>
        <translation>Für jeden Körper, den der Filter zeigt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the selected bodies</source>
        <translation>Die ausgewählten Körper entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Loaded comets and minor planets</source>
        <translation>Geladene Kometen und Kleinplaneten</translation>
    </message>
    <message>
        <source>the pasted lines</source>
        <translation>den eingefügten Zeilen</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lese %1…</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled: nothing was loaded.</source>
        <translation>Das Lesen von %1 wurde abgebrochen: nichts wurde geladen.</translation>
    </message>
    <message numerus="yes">
        <source>%n bodies loaded from %1</source>
        <translation>
            <numerusform>%n Körper aus %1 geladen</numerusform>
            <numerusform>%n Körper aus %1 geladen</numerusform>
        </translation>
    </message>
    <message>
        <source>all are followed</source>
        <translation>allen wird gefolgt</translation>
    </message>
    <message>
        <source>shown as marks: tick Followed for names, orbits and the table</source>
        <translation>als Marken gezeigt: „Verfolgt“ ankreuzen für Namen, Bahnen und die Tabelle</translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be read</source>
        <translation>
            <numerusform>%n Zeile war nicht lesbar</numerusform>
            <numerusform>%n Zeilen waren nicht lesbar</numerusform>
        </translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>The colours of the points in the scene, from the palette of Okabe and Ito, which reads for colour-blind eyes too. Untick a group to hide its points; followed bodies keep their marks.</source>
        <translation>Die Farben der Punkte in der Szene stammen aus der Palette von Okabe und Ito, die auch für farbenblinde Augen lesbar ist. Eine Gruppe abwählen blendet ihre Punkte aus; verfolgte Körper behalten ihre Marken.</translation>
    </message>
    <message numerus="yes">
        <source>%n loaded; ticked, their points are drawn in the scene</source>
        <translation>
            <numerusform>%n geladen; angehakt werden ihre Punkte in der Szene gezeichnet</numerusform>
            <numerusform>%n geladen; angehakt werden ihre Punkte in der Szene gezeichnet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n loaded</source>
        <translation>
            <numerusform>%1: %n geladen</numerusform>
            <numerusform>%1: %n geladen</numerusform>
        </translation>
    </message>
    <message>
        <source>For every body the filter lists, at most %1: narrow the filter to follow them</source>
        <translation>Für jeden Körper, den der Filter zeigt, höchstens %1: engen Sie den Filter ein, um sie zu verfolgen</translation>
    </message>
</context>
<context>
    <name>orvalen::SmallBodyListModel</name>
    <message>
        <source>More than a year from the shown instant: the places are a rough guide</source>
        <translation>Mehr als ein Jahr vom gezeigten Zeitpunkt: die Orte sind nur ein grober Anhalt</translation>
    </message>
    <message>
        <source>comet</source>
        <translation>Komet</translation>
    </message>
    <message>
        <source>minor planet</source>
        <translation>Kleinplanet</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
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
        <translation>Bezeichnung und Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Epoch</source>
        <translation>Epoche</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>q or a (AU)</source>
        <translation>q oder a (AE)</translation>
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
        <translation>Gezeigt</translation>
    </message>
    <message>
        <source>Followed</source>
        <translation>Verfolgt</translation>
    </message>
</context>
<context>
    <name>orvalen::TableDialogs</name>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
</context>
<context>
    <name>orvalen::Units</name>
    <message>
        <source>AU</source>
        <comment>astronomical units</comment>
        <translation>AE</translation>
    </message>
    <message>
        <source>million km</source>
        <translation>Mio. km</translation>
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
