<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>orvalen::AnimationDialog</name>
    <message>
        <source>The animation was not saved as %1: %2</source>
        <translation>Animacja nie została zapisana jako %1: %2</translation>
    </message>
    <message>
        <source>the name ends in .webm, .mp4 or .gif, or has no extension for a folder of PNG files</source>
        <translation>nazwa kończy się na .webm, .mp4 lub .gif albo nie ma rozszerzenia (folder plików PNG)</translation>
    </message>
    <message>
        <source>the end is before the start</source>
        <translation>koniec jest przed początkiem</translation>
    </message>
    <message>
        <source>more than %1 frames</source>
        <translation>więcej niż %1 klatek</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Zapisywanie…</translation>
    </message>
    <message>
        <source>Frame %1 of %2, %3 left</source>
        <translation>Klatka %1 z %2, pozostało %3</translation>
    </message>
    <message>
        <source>The name&apos;s ending chooses the format</source>
        <translation>Końcówka nazwy wybiera format</translation>
    </message>
    <message>
        <source>Unknown format: use .webm, .mp4, .gif or no extension</source>
        <translation>Nieznany format: użyj .webm, .mp4, .gif lub nazwy bez rozszerzenia</translation>
    </message>
    <message>
        <source>WebM video (VP9)</source>
        <translation>Film WebM (VP9)</translation>
    </message>
    <message>
        <source>MP4 video (H.264)</source>
        <translation>Film MP4 (H.264)</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>Animowany GIF</translation>
    </message>
    <message>
        <source>A folder of PNG files</source>
        <translation>Folder plików PNG</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>Zapisz animację</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Krok:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>Klatki:</translation>
    </message>
    <message>
        <source>Until:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Frames per second:</source>
        <translation>Klatek na sekundę:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>1× (500 × 500 pixels)</source>
        <translation>1× (500 × 500 pikseli)</translation>
    </message>
    <message>
        <source>2× (1000 × 1000 pixels)</source>
        <translation>2× (1000 × 1000 pikseli)</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Zapisano jako %1</translation>
    </message>
    <message>
        <source>Cancelled; nothing was saved</source>
        <translation>Anulowano; nic nie zapisano</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nie zapisano</translation>
    </message>
    <message>
        <source>backwards, the end is after the start</source>
        <translation>wstecz: koniec jest po początku</translation>
    </message>
    <message>
        <source>Backwards</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>The animation was not saved: %1 %2</source>
        <translation>Animacja nie została zapisana: %1 %2</translation>
    </message>
    <message>
        <source>An animation is being saved as %1 (frame %2 of %3). Stop it, keeping nothing of it, and close Orvalen?</source>
        <translation>Animacja jest zapisywana jako %1 (klatka %2 z %3). Przerwać zapis, nie zostawiając niczego, i zamknąć Orvalen?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>Saving the animation</source>
        <translation>Zapisywanie animacji</translation>
    </message>
</context>
<context>
    <name>orvalen::AnimationDialogs</name>
    <message>
        <source>WebM video (*.webm)</source>
        <translation>Film WebM (*.webm)</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>Film MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>Animowany GIF (*.gif)</translation>
    </message>
    <message>
        <source>Folder of PNG files (*)</source>
        <translation>Folder plików PNG (*)</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>Zapisz animację</translation>
    </message>
</context>
<context>
    <name>orvalen::AnimationWriter</name>
    <message>
        <source>the video encoder failed: %1</source>
        <translation>koder wideo zawiódł: %1</translation>
    </message>
    <message>
        <source>the video encoder %1 is of another version</source>
        <translation>koder wideo %1 jest w innej wersji</translation>
    </message>
    <message>
        <source>the video encoder %1 lacks an entry point</source>
        <translation>w koderze wideo %1 brakuje punktu wejścia</translation>
    </message>
    <message>
        <source>no video encoder (looked for %1)</source>
        <translation>brak kodera wideo (szukano %1)</translation>
    </message>
    <message>
        <source>unknown animation type (.webm, .mp4, .gif, or a folder name without an extension)</source>
        <translation>nieznany rodzaj animacji (.webm, .mp4, .gif lub nazwa folderu bez rozszerzenia)</translation>
    </message>
</context>
<context>
    <name>orvalen::EventListModel</name>
    <message>
        <source>Opposition</source>
        <translation>Opozycja</translation>
    </message>
    <message>
        <source>Conjunction</source>
        <translation>Koniunkcja</translation>
    </message>
    <message>
        <source>Inferior conjunction</source>
        <translation>Koniunkcja dolna</translation>
    </message>
    <message>
        <source>Superior conjunction</source>
        <translation>Koniunkcja górna</translation>
    </message>
    <message>
        <source>Greatest elongation east</source>
        <translation>Największa elongacja wschodnia</translation>
    </message>
    <message>
        <source>Greatest elongation west</source>
        <translation>Największa elongacja zachodnia</translation>
    </message>
    <message>
        <source>Perihelion</source>
        <translation>Peryhelium</translation>
    </message>
    <message>
        <source>Aphelion</source>
        <translation>Aphelium</translation>
    </message>
    <message>
        <source>Closest approach</source>
        <translation>Największe zbliżenie</translation>
    </message>
    <message>
        <source>Time (UT)</source>
        <translation>Czas (UT)</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planeta</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Zjawisko</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>%1 from the Sun</source>
        <translation>%1 od Słońca</translation>
    </message>
    <message>
        <source>%1 from the Earth</source>
        <translation>%1 od Ziemi</translation>
    </message>
</context>
<context>
    <name>orvalen::EventsWindow</name>
    <message>
        <source>Events</source>
        <translation>Zjawiska</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Planets:</source>
        <translation>Planety:</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Zjawiska:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Zapisz…</translation>
    </message>
    <message>
        <source>The events found</source>
        <translation>Znalezione zjawiska</translation>
    </message>
    <message>
        <source>modern positions</source>
        <translation>współczesne położenia</translation>
    </message>
    <message>
        <source>fixed 1997 orbits</source>
        <translation>stałe orbity z 1997 r.</translation>
    </message>
    <message>
        <source>Search cancelled</source>
        <translation>Szukanie przerwane</translation>
    </message>
    <message numerus="yes">
        <source>%n events, %1</source>
        <translation>
            <numerusform>%n zjawisko, %1</numerusform>
            <numerusform>%n zjawiska, %1</numerusform>
            <numerusform>%n zjawisk, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>With the modern positions</source>
        <translation>Współczesne położenia</translation>
    </message>
    <message>
        <source>With the fixed 1997 orbits</source>
        <translation>Stałe orbity z 1997 r.</translation>
    </message>
    <message>
        <source>The list was not saved: %1: %2</source>
        <translation>Lista nie została zapisana: %1: %2</translation>
    </message>
    <message>
        <source>Searching (%1)…</source>
        <translation>Szukanie (%1)…</translation>
    </message>
    <message>
        <source>Not searched: %1 %2</source>
        <translation>Nie wyszukano: %1 %2</translation>
    </message>
    <message>
        <source>Not searched: the span is empty, From is after To</source>
        <translation>Nie wyszukano: przedział jest pusty, data „Od” jest późniejsza niż „Do”</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Save events</source>
        <translation>Zapisz zjawiska</translation>
    </message>
</context>
<context>
    <name>orvalen::FileWriting</name>
    <message>
        <source>no folder %1</source>
        <translation>brak folderu %1</translation>
    </message>
    <message>
        <source>it is a symbolic link (nothing is written through a link)</source>
        <translation>to dowiązanie symboliczne (przez dowiązanie nic nie jest zapisywane)</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>folder o tej nazwie zajmuje to miejsce</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>a file of that name is in the way of the folder</source>
        <translation>plik o tej nazwie zajmuje miejsce folderu</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>folder nie jest pusty</translation>
    </message>
    <message>
        <source>not a name for a file</source>
        <translation>to nie jest nazwa pliku</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>operacja niedozwolona</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>brak miejsca na dysku</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>system plików tylko do odczytu</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>plik istnieje</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>nie można przenieść między dyskami</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>nazwa pliku jest za długa</translation>
    </message>
</context>
<context>
    <name>orvalen::FullScreenWindow</name>
    <message>
        <source>Orvalen: full screen</source>
        <translation>Orvalen: pełny ekran</translation>
    </message>
    <message>
        <source>Solar system scene, full screen</source>
        <translation>Scena Układu Słonecznego, pełny ekran</translation>
    </message>
    <message>
        <source>Space: play or stop · 1–5: step · B: backwards · arrows: turn · + −: zoom · T: trails · Esc: back</source>
        <translation>Spacja: start lub stop · 1–5: krok · B: wstecz · strzałki: obrót · + −: powiększenie · T: ślady · Esc: powrót</translation>
    </message>
</context>
<context>
    <name>orvalen::GroupNames</name>
    <message>
        <source>Near-Earth objects</source>
        <translation>Obiekty bliskie Ziemi</translation>
    </message>
    <message>
        <source>Mars-crossers</source>
        <translation>Przecinające orbitę Marsa</translation>
    </message>
    <message>
        <source>Inner main belt</source>
        <translation>Wewnętrzny pas główny</translation>
    </message>
    <message>
        <source>Middle main belt</source>
        <translation>Środkowy pas główny</translation>
    </message>
    <message>
        <source>Outer main belt</source>
        <translation>Zewnętrzny pas główny</translation>
    </message>
    <message>
        <source>Hildas</source>
        <translation>Grupa Hildy</translation>
    </message>
    <message>
        <source>Jupiter Trojans</source>
        <translation>Trojańczycy Jowisza</translation>
    </message>
    <message>
        <source>Beyond Jupiter</source>
        <translation>Za Jowiszem</translation>
    </message>
    <message>
        <source>Other minor planets</source>
        <translation>Inne planetoidy</translation>
    </message>
    <message>
        <source>Comets</source>
        <translation>Komety</translation>
    </message>
</context>
<context>
    <name>orvalen::InstantField</name>
    <message>
        <source>“%1” is not a date and time between %2 and %3, written as 2025-06-01 18:30</source>
        <translation>„%1” nie jest datą i godziną od %2 do %3 w zapisie 2025-06-01 18:30</translation>
    </message>
</context>
<context>
    <name>orvalen::MainWindow</name>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Obecnie</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetl</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nazwy</translation>
    </message>
    <message>
        <source>Orbits</source>
        <translation>Orbity</translation>
    </message>
    <message>
        <source>Distance from the Sun</source>
        <translation>Odległość od Słońca</translation>
    </message>
    <message>
        <source>The coordinate system</source>
        <translation>Układ współrzędnych</translation>
    </message>
    <message>
        <source>Date and time UT</source>
        <translation>Data i czas UT</translation>
    </message>
    <message>
        <source>Julian day</source>
        <translation>Dni Juliańskie</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Obrót:</translation>
    </message>
    <message>
        <source>Ecliptic axis</source>
        <translation>Oś ekliptyki</translation>
    </message>
    <message>
        <source>X axis</source>
        <translation>Oś X</translation>
    </message>
    <message>
        <source>Y axis</source>
        <translation>Oś Y</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Symulacja</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interwał</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The picture was not saved as %1: %2</source>
        <translation>Obraz nie został zapisany jako %1: %2</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Powiększenie %1</translation>
    </message>
    <message>
        <source>The view&apos;s command</source>
        <translation>Polecenie widoku</translation>
    </message>
    <message numerus="yes">
        <source>The command leaves out the %n bodies pasted in: pasted lines have no file for --bodies to read. Save them in a file and load it to have them in the command.</source>
        <translation>
            <numerusform>Polecenie pomija %n wklejone ciało: wklejone wiersze nie mają pliku, który --bodies mógłby odczytać. Zapisz je w pliku i wczytaj go, by znalazło się w poleceniu.</numerusform>
            <numerusform>Polecenie pomija %n wklejone ciała: wklejone wiersze nie mają pliku, który --bodies mógłby odczytać. Zapisz je w pliku i wczytaj go, by znalazły się w poleceniu.</numerusform>
            <numerusform>Polecenie pomija %n wklejonych ciał: wklejone wiersze nie mają pliku, który --bodies mógłby odczytać. Zapisz je w pliku i wczytaj go, by znalazły się w poleceniu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvalen::PictureDialogs</name>
    <message>
        <source>Save picture</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;JPEG picture (*.jpg *.jpeg)</source>
        <translation>Obraz PNG (*.png);;Obraz JPEG (*.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>orvalen::PlanetNames</name>
    <message>
        <source>Mercury</source>
        <translation>Merkury</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Wenus</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Ziemia</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jowisz</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uran</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluton</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Słońce</translation>
    </message>
</context>
<context>
    <name>orvalen::PlanetTableModel</name>
    <message>
        <source>E</source>
        <comment>east of the Sun: in the evening sky</comment>
        <translation>wsch.</translation>
    </message>
    <message>
        <source>W</source>
        <comment>west of the Sun: in the morning sky</comment>
        <translation>zach.</translation>
    </message>
    <message>
        <source>East of the Sun: in the evening sky</source>
        <translation>Na wschód od Słońca: na niebie wieczornym</translation>
    </message>
    <message>
        <source>West of the Sun: in the morning sky</source>
        <translation>Na zachód od Słońca: na niebie porannym</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planeta</translation>
    </message>
    <message>
        <source>Illuminated</source>
        <translation>Część oświetlona</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Wielkość gwiazdowa</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Gwiazdozbiór</translation>
    </message>
    <message>
        <source>Heliocentric ecliptic longitude, ecliptic and equinox of J2000</source>
        <translation>Heliocentryczna długość ekliptyczna, ekliptyka i równonoc J2000</translation>
    </message>
    <message>
        <source>Heliocentric ecliptic latitude, ecliptic of J2000</source>
        <translation>Heliocentryczna szerokość ekliptyczna, ekliptyka J2000</translation>
    </message>
    <message>
        <source>Astrometric place seen from the Earth&apos;s centre: light-time corrected, equator and equinox of J2000</source>
        <translation>Miejsce astrometryczne widziane ze środka Ziemi: z poprawką na czas biegu światła, równik i równonoc J2000</translation>
    </message>
    <message>
        <source>Apparent place seen from the Earth&apos;s centre: with aberration, precession and nutation, true equator and equinox of date</source>
        <translation>Miejsce pozorne widziane ze środka Ziemi: z aberracją, precesją i nutacją, prawdziwy równik i równonoc daty</translation>
    </message>
    <message>
        <source>Angle between the planet and the Sun; E: east of the Sun, in the evening sky; W: west of it, in the morning sky</source>
        <translation>Kąt między planetą a Słońcem; wsch.: na wschód od Słońca, na niebie wieczornym; zach.: na zachód od niego, na niebie porannym</translation>
    </message>
    <message>
        <source>Fraction of the disc lit by the Sun</source>
        <translation>Część tarczy oświetlona przez Słońce</translation>
    </message>
    <message>
        <source>Longitude
(°)</source>
        <translation>Długość
(°)</translation>
    </message>
    <message>
        <source>Latitude
(°)</source>
        <translation>Szerokość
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
na datę</translation>
    </message>
    <message>
        <source>Dec
of date</source>
        <translation>Dekl.
na datę</translation>
    </message>
    <message>
        <source>Elongation
(°)</source>
        <translation>Elongacja
(°)</translation>
    </message>
    <message>
        <source>Phase angle
(°)</source>
        <translation>Kąt fazowy
(°)</translation>
    </message>
    <message>
        <source>From the Sun
(%1)</source>
        <translation>Od Słońca
(%1)</translation>
    </message>
    <message>
        <source>From the Earth
(%1)</source>
        <translation>Od Ziemi
(%1)</translation>
    </message>
    <message>
        <source>Light-time
(%1)</source>
        <translation>Czas biegu światła
(%1)</translation>
    </message>
    <message>
        <source>* Elements more than a year from their epoch: the place is a rough guide</source>
        <translation>* Elementy sprzed ponad roku od ich epoki: położenie jest tylko przybliżone</translation>
    </message>
</context>
<context>
    <name>orvalen::PlanetTableWindow</name>
    <message>
        <source>Planet table</source>
        <translation>Tabela planet</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Zapisz…</translation>
    </message>
    <message>
        <source>The planets seen from the Earth</source>
        <translation>Planety widziane z Ziemi</translation>
    </message>
    <message>
        <source>%1 UT — modern positions</source>
        <translation>%1 UT — współczesne położenia</translation>
    </message>
    <message>
        <source>%1 UT — fixed 1997 orbits</source>
        <translation>%1 UT — stałe orbity z 1997 r.</translation>
    </message>
    <message>
        <source>The table was not saved as %1: %2</source>
        <translation>Tabeli nie zapisano jako %1: %2</translation>
    </message>
    <message>
        <source>Save table</source>
        <translation>Zapisz tabelę</translation>
    </message>
</context>
<context>
    <name>orvalen::ScenePanel</name>
    <message>
        <source>east, in the evening sky</source>
        <translation>na wschód, na niebie wieczornym</translation>
    </message>
    <message>
        <source>west, in the morning sky</source>
        <translation>na zachód, na niebie porannym</translation>
    </message>
    <message>
        <source>%1
From the Sun: %2</source>
        <translation>%1
Od Słońca: %2</translation>
    </message>
    <message>
        <source>%1
From the Sun: %2
From the Earth: %3
Light-time: %4
Elongation: %5 %6</source>
        <translation>%1
Od Słońca: %2
Od Ziemi: %3
Czas biegu światła: %4
Elongacja: %5 %6</translation>
    </message>
    <message>
        <source>Elements of %1-%2-%3, %4 years from the shown instant</source>
        <translation>Elementy z %1-%2-%3, %4 lat od pokazanej chwili</translation>
    </message>
    <message>
        <source>The place is a rough guide: the elements are more than a year from their epoch</source>
        <translation>Położenie jest tylko przybliżone: elementy są sprzed ponad roku od ich epoki</translation>
    </message>
    <message>
        <source>Solar system scene</source>
        <translation>Scena Układu Słonecznego</translation>
    </message>
    <message>
        <source>rotation %1, %2, %3; zoom %4</source>
        <translation>obrót %1, %2, %3; powiększenie %4</translation>
    </message>
    <message>
        <source>The planets around the Sun at %1, %2; %3</source>
        <translation>Planety wokół Słońca: %1, %2; %3</translation>
    </message>
    <message>
        <source>; the clock runs backwards</source>
        <translation>; zegar biegnie wstecz</translation>
    </message>
    <message>
        <source>; seen from %1 at the centre</source>
        <translation>; w środku: %1</translation>
    </message>
</context>
<context>
    <name>orvalen::ScenePicture</name>
    <message>
        <source>a picture&apos;s name ends in .png, .jpg or .jpeg</source>
        <translation>nazwa obrazu kończy się na .png, .jpg lub .jpeg</translation>
    </message>
</context>
<context>
    <name>orvalen::SmallBodiesWindow</name>
    <message>
        <source>Load comets and minor planets</source>
        <translation>Wczytaj komety i planetoidy</translation>
    </message>
    <message>
        <source>Minor Planet Center elements (*.dat *.DAT *.txt *.gz);;All files (*)</source>
        <translation>Elementy Minor Planet Center (*.dat *.DAT *.txt *.gz);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Comets and minor planets</source>
        <translation>Komety i planetoidy</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Wczytaj…</translation>
    </message>
    <message>
        <source>Paste elements</source>
        <translation>Wklej elementy</translation>
    </message>
    <message>
        <source>Load the element lines on the clipboard, copied from a web page of the Minor Planet Center</source>
        <translation>Wczytaj wiersze elementów ze schowka, skopiowane ze strony Minor Planet Center</translation>
    </message>
    <message>
        <source>Bundled set</source>
        <translation>Zestaw dołączony</translation>
    </message>
    <message>
        <source>The bundled set (the ten largest asteroids and some well-known comets) has elements of 2022: years later its places are only a rough guide. For current elements, load the Minor Planet Center&apos;s MPCORB.DAT.gz (minor planets) or CometEls.txt (comets).</source>
        <translation>Dołączony zestaw (dziesięć największych planetoid i kilka znanych komet) ma elementy z 2022 roku: po latach jego położenia są tylko przybliżone. Aktualne elementy: wczytaj plik MPCORB.DAT.gz (planetoidy) lub CometEls.txt (komety) z Minor Planet Center.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>Part of a designation or name</source>
        <translation>Część oznaczenia lub nazwy</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Rodzaj:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Minor planets</source>
        <translation>Planetoidy</translation>
    </message>
    <message>
        <source>Comets</source>
        <translation>Komety</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Pokaż wszystkie</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Ukryj wszystkie</translation>
    </message>
    <message>
        <source>Follow all</source>
        <translation>Śledź wszystkie</translation>
    </message>
    <message>
        <source>Follow none</source>
        <translation>Nie śledź żadnych</translation>
    </message>
    <message>
        <source>For every body the filter lists</source>
        <translation>Dla każdego ciała, które pokazuje filtr</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove the selected bodies</source>
        <translation>Usuń zaznaczone ciała</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Loaded comets and minor planets</source>
        <translation>Wczytane komety i planetoidy</translation>
    </message>
    <message>
        <source>the pasted lines</source>
        <translation>wklejonych wierszy</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Odczyt: %1…</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled: nothing was loaded.</source>
        <translation>Odczyt %1 anulowano: nic nie wczytano.</translation>
    </message>
    <message numerus="yes">
        <source>%n bodies loaded from %1</source>
        <translation>
            <numerusform>wczytano %n ciało z %1</numerusform>
            <numerusform>wczytano %n ciała z %1</numerusform>
            <numerusform>wczytano %n ciał z %1</numerusform>
        </translation>
    </message>
    <message>
        <source>all are followed</source>
        <translation>wszystkie są śledzone</translation>
    </message>
    <message>
        <source>shown as marks: tick Followed for names, orbits and the table</source>
        <translation>pokazane jako znaczniki: zaznacz Śledzone, by mieć nazwy, orbity i tabelę</translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be read</source>
        <translation>
            <numerusform>%n wiersza nie dało się odczytać</numerusform>
            <numerusform>%n wierszy nie dało się odczytać</numerusform>
            <numerusform>%n wierszy nie dało się odczytać</numerusform>
        </translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <source>The colours of the points in the scene, from the palette of Okabe and Ito, which reads for colour-blind eyes too. Untick a group to hide its points; followed bodies keep their marks.</source>
        <translation>Kolory punktów na scenie pochodzą z palety Okabe i Ito, czytelnej także dla osób z zaburzeniami widzenia barw. Odznacz grupę, aby ukryć jej punkty; śledzone ciała zachowują swoje znaczniki.</translation>
    </message>
    <message numerus="yes">
        <source>%n loaded; ticked, their points are drawn in the scene</source>
        <translation>
            <numerusform>Wczytanych ciał: %n; gdy zaznaczona, jej punkty są rysowane na scenie</numerusform>
            <numerusform>Wczytanych ciał: %n; gdy zaznaczona, jej punkty są rysowane na scenie</numerusform>
            <numerusform>Wczytanych ciał: %n; gdy zaznaczona, jej punkty są rysowane na scenie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n loaded</source>
        <translation>
            <numerusform>%1: wczytano %n</numerusform>
            <numerusform>%1: wczytano %n</numerusform>
            <numerusform>%1: wczytano %n</numerusform>
        </translation>
    </message>
    <message>
        <source>For every body the filter lists, at most %1: narrow the filter to follow them</source>
        <translation>Dla każdego ciała, które pokazuje filtr, najwyżej %1: zawęź filtr, aby je śledzić</translation>
    </message>
</context>
<context>
    <name>orvalen::SmallBodyListModel</name>
    <message>
        <source>More than a year from the shown instant: the places are a rough guide</source>
        <translation>Ponad rok od pokazanej chwili: położenia są tylko przybliżone</translation>
    </message>
    <message>
        <source>comet</source>
        <translation>kometa</translation>
    </message>
    <message>
        <source>minor planet</source>
        <translation>planetoida</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 lat</translation>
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
        <translation>Oznaczenie i nazwa</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Epoch</source>
        <translation>Epoka</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Wiek</translation>
    </message>
    <message>
        <source>q or a (AU)</source>
        <translation>q lub a (j.a.)</translation>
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
        <translation>Pokazane</translation>
    </message>
    <message>
        <source>Followed</source>
        <translation>Śledzone</translation>
    </message>
</context>
<context>
    <name>orvalen::TableDialogs</name>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Plik CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>orvalen::Units</name>
    <message>
        <source>AU</source>
        <comment>astronomical units</comment>
        <translation>j.a.</translation>
    </message>
    <message>
        <source>million km</source>
        <translation>mln km</translation>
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
