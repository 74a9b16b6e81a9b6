# Writes the help pages of both languages from the texts below. The pages are
# committed; run this after changing a text (python3 pages.py).
import html, os

HERE = os.path.dirname(os.path.abspath(__file__))

# page: (en title, en paragraphs, nl title, nl paragraphs)
PAGES = {
"mobile_loads.html": (
 'Generation of mobile beam loads',
 ['A load system of up to 10 point loads, each with a relative place (0 or more) and a value, moves over the checked beams. Click the check column of a beam to let the system cross it and type the number of places on that beam (at least 2); the places are equally spaced from node I to node J.', 'Generate makes one new BASE load case per place, numbered after the cases that existed when the window opened; existing cases and load combinations are not changed. Loads next to a beam end are placed a thousandth of the beam length inside it, and a load beyond the beam is left out. With "Partly moving along checked connected beams" the part of the system past the end of a beam continues on the checked beams that start or end at that node; every further beam there gives one extra case.', 'In a 2D job the loads act at the angle given, relative to the global axes; in a 3D job they act in the chosen global direction. Close keeps the generated cases, Cancel removes them again.'],
 'Genereren van mobiele staafbelastingen',
 ['Een lastsysteem van maximaal 10 puntlasten, elk met een relatieve plaats (0 of meer) en een waarde, rijdt over de aangevinkte staven. Klik in de vinkkolom van een staaf om het systeem eroverheen te laten rijden en geef het aantal posities op die staaf (minstens 2); de posities liggen op gelijke afstanden van knoop I tot knoop J.', 'Genereren maakt per positie een nieuw BASIS belastinggeval, genummerd na de gevallen die er waren toen het venster openging; bestaande gevallen en belastingcombinaties blijven ongewijzigd. Lasten bij een staafeinde komen een duizendste van de staaflengte binnen de staaf te liggen, en een last voorbij de staaf vervalt. Met "Gedeeltelijk doorrijden over aangevinkte aansluitende staven" rijdt het deel van het systeem voorbij het staafeinde door over de aangevinkte staven die in die knoop beginnen of eindigen; elke volgende staaf daar geeft een extra geval.', 'In een 2D-opdracht werken de lasten onder de opgegeven hoek ten opzichte van het globale assenstelsel; in een 3D-opdracht in de gekozen globale richting. Sluiten houdt de gegenereerde gevallen, Annuleren verwijdert ze weer.']),
"polygon_section_calculator.html": (
 "Properties of an arbitrary section",
 ["This window computes the area, the centroid, the moments of inertia about the centroid and about the principal axes, the angle of the principal axes and the section moduli of a section drawn as a polygon with up to ten polygonal holes. Coordinates are in the length unit of the job; the points may be numbered clockwise or anticlockwise.",
  "Enter the section with \"Geometry section\", look at it with \"Plot Geometry\" and save it as a .DSI file. \"Calculation\" writes the report (.DSU) beside the section file and shows it in the output text window; a section that has no file name yet reports into a folder of the program's own.",
  "\"Start calculation\" calculates and copies the results into the window that opened the calculator: in a 2D job you first choose which principal moment of inertia becomes the beam's moment of inertia, the other one is used out of the plane. A calculation that failed copies nothing. Polygon sections carry no Eurocode 3 section data."],
 "Grootheden van een willekeurige doorsnede",
 ["Dit venster berekent de oppervlakte, het zwaartepunt, de traagheidsmomenten om het zwaartepunt en om de hoofdassen, de hoek van de hoofdassen en de weerstandsmomenten van een doorsnede die als veelhoek met ten hoogste tien veelhoekige gaten is ingevoerd. De coördinaten staan in de lengte-eenheid van het werk; de punten mogen rechtsom of linksom genummerd zijn.",
  "Voer de doorsnede in met \"Geometrie doorsnede\", bekijk haar met \"Plot geometrie\" en sla haar op als .DSI-bestand. \"Berekening\" schrijft het rapport (.DSU) naast het doorsnedebestand en toont het in het uitvoervenster; een doorsnede zonder bestandsnaam rapporteert in een eigen map van het programma.",
  "\"Start berekening\" berekent en kopieert de resultaten naar het venster dat de calculator opende: in een 2D-werk kiest u eerst welk hoofdtraagheidsmoment het traagheidsmoment van de staaf wordt; het andere geldt uit het vlak. Een mislukte berekening kopieert niets. Veelhoekdoorsneden hebben geen Eurocode 3-doorsnedegegevens."]),
"polygon_section_input.html": (
 "Input of an arbitrary section",
 ["On the first page enter the number of outline points and their coordinates, on the second page the holes: choose the hole number, its number of points and its coordinates. A hole takes part only with three points or more. On the third page describe the section; its first line becomes the name of the section in a design list.",
  "OK closes the outline and every hole by repeating the first point when the last one differs: a square entered as four points is stored with five. The outline holds at most 100 points and a hole 50, the closing point included, so a full outline or hole must end on its first point.",
  "Undo and Redo (Ctrl+Z, Ctrl+Y) take back and repeat edits of the grid shown. \"Plot\" draws the section as it stands in the grids, without OK."],
 "Invoer van een willekeurige doorsnede",
 ["Voer op de eerste pagina het aantal omtrekpunten en hun coördinaten in, op de tweede pagina de gaten: kies het gatnummer, het aantal punten en de coördinaten. Een gat telt alleen mee met drie punten of meer. Beschrijf op de derde pagina de doorsnede; de eerste regel wordt de naam van de doorsnede in een ontwerplijst.",
  "OK sluit de omtrek en elk gat door het eerste punt te herhalen als het laatste ervan afwijkt: een vierkant dat als vier punten is ingevoerd, wordt met vijf opgeslagen. De omtrek bevat ten hoogste 100 punten en een gat 50, het sluitpunt meegerekend; een volle omtrek of een vol gat moet dus op het eerste punt eindigen.",
  "Ongedaan maken en Opnieuw (Ctrl+Z, Ctrl+Y) nemen bewerkingen van het getoonde raster terug en herhalen ze. \"Plot\" tekent de doorsnede zoals ze in de rasters staat, zonder OK."]),
"wind_loads.html": (
 "Wind loads according EN 1991-1-4",
 ["This calculator turns the wind at a site into line loads on one beam, in fixed units (m, m/s, kg/m3, kN/m2, kN/m'). It follows EN 1991-1-4: the basic wind velocity vb = cdir cseason vb,0 (clause 4.2, the value vb,0 from the national annex), the mean wind vm = cr co vb with the roughness factor of the terrain category (4.3, Table 4.1), the turbulence intensity and the peak velocity pressure qp (4.4, 4.5) and the wind forces on an element (5.3).",
  "Every box is part of a chain: change a value and the boxes after it follow; type into a coloured box to take over that step yourself. Only values that change their shown three decimals are passed on. An input that makes a formula meaningless (a roughness length or height of zero, for example) empties the boxes after it.",
  "Qtot is the net load of the two faces, Fw,e - Fw,i: the external pressure times cs.cd minus the internal pressure, pressure towards a face counted positive, so internal suction adds to external pressure. Qw = cs.cd cf qp w uses the force coefficient; Qfr = cfr qp w is the friction along the surface (Table 7.10).",
  "Drag Qtot, Qw or Qfr with the mouse into a beam-load grid: Qtot and Qw act across the beam, Qfr along it. The button beside cs.cd opens the structural-factor window."],
 "Windbelastingen volgens EN 1991-1-4",
 ["Deze rekenhulp zet de wind op een locatie om in lijnlasten op één staaf, in vaste eenheden (m, m/s, kg/m3, kN/m2, kN/m'). Hij volgt EN 1991-1-4: de basiswindsnelheid vb = cdir cseason vb,0 (art. 4.2, vb,0 uit de nationale bijlage), de gemiddelde wind vm = cr co vb met de ruwheidsfactor van de terreincategorie (4.3, tabel 4.1), de turbulentie-intensiteit en de extreme stuwdruk qp (4.4, 4.5) en de windkrachten op een element (5.3).",
  "Elk vak hoort bij een keten: wijzig een waarde en de vakken erna volgen; typ in een gekleurd vak om die stap zelf over te nemen. Alleen waarden die hun getoonde drie decimalen veranderen worden doorgegeven. Een invoer die een formule zinloos maakt (bijvoorbeeld een ruwheidslengte of hoogte nul) maakt de vakken erna leeg.",
  "Qtot is de netto belasting van beide vlakken, Fw,e - Fw,i: de uitwendige druk maal cs.cd min de inwendige druk, druk naar het vlak positief, zodat inwendige onderdruk bij uitwendige druk optelt. Qw = cs.cd cf qp w gebruikt de krachtfactor; Qfr = cfr qp w is de wrijving langs het oppervlak (tabel 7.10).",
  "Sleep Qtot, Qw of Qfr met de muis naar een tabel met staafbelastingen: Qtot en Qw werken loodrecht op de staaf, Qfr erlangs. De knop naast cs.cd opent het venster van de bouwwerkfactor."]),
"structural_factor.html": (
 "Structural factor cs.cd",
 ["This window computes the structural factor cs.cd of EN 1991-1-4 clause 6.3.1, expression (6.1), by procedure 1 (Annex B) or procedure 2 (Annex C), with the aerodynamic damping of Annex F added to the structural damping of Table F.2. It reads the roughness length, minimum height, mean wind, turbulence intensity, force coefficient and air density of the wind window.",
  "The mean wind and the turbulence intensity are those of the wind window's height z: for the factor set z there to the reference height zs. The lower limits of the standard are applied: up-crossing frequency 0.08 Hz, peak factor 3 and cs.cd 0.85.",
  "Every result goes straight into the cs.cd box of the wind window, which shows it in aqua while this window is open. An input without a meaningful result (no frequency, no mass) leaves the box empty and the wind window as it was."],
 "Bouwwerkfactor cs.cd",
 ["Dit venster berekent de bouwwerkfactor cs.cd van EN 1991-1-4 art. 6.3.1, formule (6.1), volgens methode 1 (bijlage B) of methode 2 (bijlage C), met de aerodynamische demping van bijlage F bij de constructieve demping van tabel F.2. Het leest de ruwheidslengte, minimumhoogte, gemiddelde wind, turbulentie-intensiteit, krachtfactor en luchtdichtheid van het windvenster.",
  "De gemiddelde wind en de turbulentie-intensiteit gelden voor de hoogte z van het windvenster: zet daar z op de referentiehoogte zs. De ondergrenzen van de norm worden toegepast: opwaartse doorgangsfrequentie 0,08 Hz, piekfactor 3 en cs.cd 0,85.",
  "Elk resultaat gaat direct naar het vak cs.cd van het windvenster, dat zolang dit venster open is lichtblauw is. Een invoer zonder zinvol resultaat (geen frequentie, geen massa) laat het vak leeg en het windvenster zoals het was."]),
"snow_loads.html": (
 "Snow loads according EN 1991-1-3",
 ["This calculator gives snow line loads on roof beams, S = W mu Ce Ct sk (expression 5.1 times the effective width W). The roof shape coefficients mu1 and mu2 follow Table 5.2 for monopitch, pitched and multi-span roofs; for a pitched roof the cases (i), (ii) and (iii) of Figure 5.3 halve one slope. Ce comes from Table 5.1 (windswept, normal, sheltered).",
  "The characteristic ground snow load sk follows from the climate region of Annex C, Table C.2, with the zone number Z and the altitude A, or from a national annex: the Dutch (0.7 kN/m2), Belgian (by altitude, up to 700 m), German (zones 1, 1a, 2, 2a, 3), British, Austrian, Danish, French (zones A1 to E, up to 2000 m), Italian (1A, 1M, 2, 3), Swedish, Finnish, Romanian, Polish and Czech (I to VII) rules. A zone outside an annex's list gives sk 0, shown in red.",
  "Drag S1, S2 or S3 with the mouse into the distributed-load grid; there the value is projected vertically onto the beam."],
 "Sneeuwbelastingen volgens EN 1991-1-3",
 ["Deze rekenhulp geeft sneeuwlijnlasten op dakliggers, S = W mu Ce Ct sk (formule 5.1 maal de belastingbreedte W). De vormfactoren mu1 en mu2 volgen tabel 5.2 voor lessenaars-, zadel- en sheddaken; bij een zadeldak halveren de gevallen (i), (ii) en (iii) van figuur 5.3 één dakvlak. Ce volgt uit tabel 5.1 (winderig, normaal, beschut).",
  "De karakteristieke sneeuwbelasting op de grond sk volgt uit de klimaatregio van bijlage C, tabel C.2, met het zonenummer Z en de hoogte A, of uit een nationale bijlage: de Nederlandse (0,7 kN/m2), Belgische (naar hoogte, tot 700 m), Duitse (zones 1, 1a, 2, 2a, 3), Britse, Oostenrijkse, Deense, Franse (zones A1 tot E, tot 2000 m), Italiaanse (1A, 1M, 2, 3), Zweedse, Finse, Roemeense, Poolse en Tsjechische (I tot VII) regels. Een zone buiten de lijst van een bijlage geeft sk 0, rood getoond.",
  "Sleep S1, S2 of S3 met de muis naar de tabel met verdeelde belastingen; daar wordt de waarde verticaal op de staaf geprojecteerd."]),
"output_text_window.html": (
 "The output text window",
 ["The output text window shows the numerical output of a calculation: the echo of the input and the results, in Rich Text Format or as plain ASCII text (Options, \"RTF format numerical output data\").",
  "You can edit the text, change font and size, search, print it and save it under another name. The window also opens any other text file through File, \"Open\".",
  "Choose \"Set up external programs as interface\" in the Options menu to read the output in an external word processor instead."],
 "Het uitvoervenster",
 ["Het uitvoervenster toont de numerieke uitvoer van een berekening: de echo van de invoer en de resultaten, in Rich Text Format of als platte ASCII-tekst (Opties, \"Numerieke uitvoer in RTF-formaat\").",
  "U kunt de tekst bewerken, lettertype en grootte wijzigen, zoeken, afdrukken en onder een andere naam opslaan. Via Bestand, \"Openen\" opent het venster ook andere tekstbestanden.",
  "Kies \"Externe programma's als interface instellen\" in het menu Opties om de uitvoer in een externe tekstverwerker te lezen."]),
"header_text_dialog.html": (
 "Header text for printing",
 ["This dialog sets the title that is printed at the top of every page of the output text and of printed plots. Type the title in the box; \"Font header\" chooses its font, style, size and colour (sizes below 8 points become 8).",
  "OK stores the title and its font for the next print or preview; Cancel leaves the stored title as it was."],
 "Koptekst voor afdrukken",
 ["In dit venster stelt u de titel in die boven aan elke afgedrukte pagina van de uitvoertekst en van afgedrukte plots staat. Typ de titel in het vak; met \"Lettertype kop\" kiest u lettertype, stijl, grootte en kleur (kleiner dan 8 punten wordt 8).",
  "OK bewaart de titel en het lettertype voor de volgende afdruk of afdrukvoorbeeld; Annuleren laat de bewaarde titel zoals hij was."]),
"print_setup_window.html": (
 "Setups for printing",
 ["This window holds the print settings: the direction in which plots are printed (portrait or landscape), the paper margins of printed text, and whether printed text gets border lines.",
  "\"Paper margins TEXT\" opens the page set-up for the text margins; they are stored at once. \"Text borders\" switches the border lines on or off. \"Read BITMAP logo\" opens the firm-logo window and \"Header output\" the header-text dialog.",
  "OK stores the print direction of plots; Cancel closes without changing it."],
 "Instellingen voor afdrukken",
 ["Dit venster bevat de afdrukinstellingen: de richting waarin plots worden afgedrukt (staand of liggend), de papiermarges van afgedrukte tekst en of afgedrukte tekst kaderlijnen krijgt.",
  "\"Papiermarges TEKST\" opent de pagina-instelling voor de tekstmarges; ze worden meteen bewaard. \"Tekstkaders\" zet de kaderlijnen aan of uit. \"BITMAP-logo inlezen\" opent het venster van het bedrijfslogo en \"Kop uitvoer\" het venster van de koptekst.",
  "OK bewaart de afdrukrichting van plots; Annuleren sluit zonder die te wijzigen."]),
"firm_logo_window.html": (
 "Firm logo",
 ["This window chooses the bitmap (.bmp) that is printed as firm logo on every page of the output text, and its place and size in millimetres from the top left corner of the page.",
  "\"Load BITMAP\" reads a bitmap file; \"Empty BITMAP\" prints no logo. The values are stored when the window closes and take effect at the next print or preview."],
 "Bedrijfslogo",
 ["In dit venster kiest u de bitmap (.bmp) die als bedrijfslogo op elke pagina van de uitvoertekst wordt afgedrukt, met plaats en grootte in millimeters vanaf de linkerbovenhoek van de pagina.",
  "\"BITMAP laden\" leest een bitmapbestand; \"BITMAP leegmaken\" drukt geen logo af. De waarden worden bewaard als het venster sluit en gelden bij de volgende afdruk of het afdrukvoorbeeld."]),
"nodal_load_plot.html": (
 "Plot of the nodal loads",
 ["This plot draws the forces and moments on the nodes of the chosen load case as arrows with their values. Choose the load case in the list of the window; the buttons enlarge or reduce the drawing.",
  "Right-click a node to see its loads in a small table. Print or copy the plot with the buttons of the window."],
 "Plot van de knoopbelastingen",
 ["Deze plot tekent de krachten en momenten op de knopen van het gekozen belastinggeval als pijlen met hun waarden. Kies het belastinggeval in de lijst van het venster; met de knoppen vergroot of verkleint u de tekening.",
  "Klik met de rechter muisknop op een knoop om de belastingen in een kleine tabel te zien. Druk de plot af of kopieer hem met de knoppen van het venster."]),
"beam_load_plot.html": (
 "Plot of the beam loads",
 ["This plot draws the point loads, distributed loads and moments on the beams of the chosen load case, each at its place along the beam.",
  "Change the load case in the list of the window. A load that runs over a part of the beam is drawn only over that part."],
 "Plot van de staafbelastingen",
 ["Deze plot tekent de puntlasten, verdeelde belastingen en momenten op de staven van het gekozen belastinggeval, elk op zijn plaats langs de staaf.",
  "Wissel van belastinggeval in de lijst van het venster. Een belasting over een deel van de staaf wordt alleen over dat deel getekend."]),
"per_beam_plot.html": (
 "Results per beam",
 ["This window shows the moment, shear force, normal force and displacement lines of one beam after a statical calculation. Pick the beam in the structure plot or type its number.",
  "The values at the cursor are shown beside the drawing. The print button opens a choice of what to print."],
 "Resultaten per staaf",
 ["Dit venster toont de momenten-, dwarskrachten-, normaalkrachten- en verplaatsingslijn van één staaf na een statische berekening. Kies de staaf in de plot van de constructie of typ het nummer.",
  "De waarden bij de cursor staan naast de tekening. De afdrukknop biedt een keuze wat er wordt afgedrukt."]),
"envelope_plot.html": (
 "Envelopes per beam",
 ["This window shows, for one beam at a time, the envelope of its results over a list of BASE load cases or of load combinations: at every one of the 201 places along the beam the largest and the smallest value that any case of the list gives. The yellow band lies between the two lines.",
  "The tab \"Force actions\" draws the moments, shear forces and normal forces. With the elastic stress check the next tab draws the stresses at the upper and the lower fibre, for a concrete beam with calculated reinforcement the required reinforcement ABOVE and UNDER; the last tab draws the unity checks. A thread-like beam that is switched off, or a beam without section moduli, gets a note instead of a diagram.",
  "\"Selection load cases\" chooses the cases, for instance 1,3-6. Choose the beam in the box or click it in the structure plot. The buttons copy the page to the clipboard, print the shown beam or every beam and set the font of the page."],
 "Omhullenden per staaf",
 ["Dit venster toont per staaf de omhullende van de resultaten over een lijst van BASIS belastinggevallen of belastingcombinaties: op elk van de 201 plaatsen langs de staaf de grootste en de kleinste waarde die een geval van de lijst geeft. De gele band ligt tussen de twee lijnen.",
  "Het tabblad \"Krachtsverdeling\" tekent de momenten, dwarskrachten en normaalkrachten. Met de elastische spanningscontrole tekent het volgende tabblad de spanningen in de boven- en onderrand, bij een betonstaaf met berekende wapening de benodigde wapening BOVEN en ONDER; het laatste tabblad tekent de unity checks. Een uitgeschakelde kabelachtige staaf of een staaf zonder weerstandsmomenten krijgt een melding in plaats van een diagram.",
  "Met \"Keuze belastinggevallen\" kiest u de gevallen, bijvoorbeeld 1,3-6. Kies de staaf in de lijst of klik erop in de plot van de constructie. Met de knoppen kopieert u de pagina naar het klembord, drukt u de getoonde staaf of alle staven af en stelt u het lettertype van de pagina in."]),
"envelope_plot_3d.html": (
 "Envelopes per beam of a space frame",
 ["For one beam of a calculated space frame this window shows the envelopes of the six stress resultants over the chosen BASE load cases or combinations: the tab \"Moments\" the torsion moment Mx and the bending moments My and Mz, the tab \"Forces\" the normal force N and the shear forces Vy and Vz, in the local axes of the beam. A diagram whose largest and smallest line are 0 everywhere reads \"All equals to zero\".",
  "With the stress calculation switched on, further tabs show the envelopes of the stresses and the unity checks or, with reinforcement data, of the required reinforcement. With the whole-frame envelope choice of the 3D window the force tabs take that list of cases.",
  "Choose the beam in the box; with the 3D window open the beam is marked there."],
 "Omhullenden per staaf van een ruimtelijk raamwerk",
 ["Voor één staaf van een berekend ruimtelijk raamwerk toont dit venster de omhullenden van de zes snedekrachten over de gekozen BASIS belastinggevallen of combinaties: het tabblad \"Momenten\" het torsiemoment Mx en de buigende momenten My en Mz, het tabblad \"Krachten\" de normaalkracht N en de dwarskrachten Vy en Vz, in de lokale assen van de staaf. Een diagram waarvan de grootste en de kleinste lijn overal 0 zijn, meldt \"Alle waarden gelijk aan nul\".",
  "Met de spanningsberekening aan tonen verdere tabbladen de omhullenden van de spanningen en de unity checks of, met wapeningsgegevens, van de benodigde wapening. Met de omhullendenkeuze voor het hele raamwerk in het 3D-venster nemen de krachtentabbladen die lijst van gevallen.",
  "Kies de staaf in de lijst; is het 3D-venster open, dan wordt de staaf daar gemarkeerd."]),
"envelope_stresses_3d.html": (
 "Envelopes of stresses and reinforcement of a space-frame beam",
 ["The third tab of the envelope window of a space frame shows the largest maximum stress and the smallest minimum stress along the beam over the chosen cases, with the allowable stresses as lines where they lie within the drawing, or, for a concrete beam with reinforcement data, the required bending reinforcement on the four faces ABOVE, UNDER, LEFT and RIGHT.",
  "The reinforcement tab hands its list of cases to the envelope plots of the 3D window, so that both show the same cases."],
 "Omhullenden van spanningen en wapening van een staaf in de ruimte",
 ["Het derde tabblad van het omhullendenvenster van een ruimtelijk raamwerk toont de grootste maximale spanning en de kleinste minimale spanning langs de staaf over de gekozen gevallen, met de toelaatbare spanningen als lijnen waar die binnen de tekening liggen, of, bij een betonstaaf met wapeningsgegevens, de benodigde buigwapening aan de vier zijden BOVEN, ONDER, LINKS en RECHTS.",
  "Het wapeningstabblad geeft zijn lijst van gevallen door aan de omhullendenplots van het 3D-venster, zodat beide dezelfde gevallen tonen."]),
"per_beam_plot_3d.html": (
 "Results per beam of a space frame",
 ["This window shows one beam of a calculated space frame for the chosen base load case or combination. The tab \"Moments\" draws the torsion moment Mx and the bending moments My and Mz, the tab \"Forces\" the normal force N and the shear forces Vy and Vz, all in the local axes of the beam from node I to node J.",
  "The largest and smallest value of every diagram stand in the upper left quarter of the page. For a concrete beam with reinforcement data the moment lines shifted over the effective depth and the design shear lines are drawn over the diagrams at their scale.",
  "Choose the beam in the list or type its number; with the 3D window open the beam is marked there and the chosen load case is shown there too."],
 "Resultaten per staaf van een ruimtelijk raamwerk",
 ["Dit venster toont één staaf van een berekend ruimtelijk raamwerk voor het gekozen basisbelastinggeval of de gekozen combinatie. Het tabblad \"Momenten\" tekent het torsiemoment Mx en de buigende momenten My en Mz, het tabblad \"Krachten\" de normaalkracht N en de dwarskrachten Vy en Vz, alle in de lokale assen van de staaf van knoop I naar knoop J.",
  "De grootste en kleinste waarde van elk diagram staan in het kwart linksboven van de pagina. Bij een betonstaaf met wapeningsgegevens worden de over de nuttige hoogte verschoven momentenlijnen en de rekenlijnen van de dwarskracht op dezelfde schaal over de diagrammen getekend.",
  "Kies de staaf in de lijst of typ het nummer; is het 3D-venster open, dan wordt de staaf daar gemarkeerd en ook het gekozen belastinggeval daar getoond."]),
"per_beam_kind_tab_3d.html": (
 "Stresses, unity checks and reinforcement per beam",
 ["The third tab of the per-beam window of a space frame shows the stresses along the beam (with the elastic check), the unity check along the beam, or, for a job with reinforcement data, the bending reinforcement required at the faces ABOVE, UNDER, LEFT and RIGHT of the section.",
  "A unity check above 1.0 is printed in red. Where no reinforcement is needed the page says so; apply practical reinforcement for zero values."],
 "Spanningen, unity checks en wapening per staaf",
 ["Het derde tabblad van het venster per staaf van een ruimtelijk raamwerk toont de spanningen langs de staaf (bij de elastische toetsing), de unity check langs de staaf, of, bij een berekening met wapeningsgegevens, de benodigde buigwapening aan de zijden BOVEN, ONDER, LINKS en RECHTS van de doorsnede.",
  "Een unity check boven 1,0 staat in het rood. Waar geen wapening nodig is, zegt de pagina dat; pas bij nulwaarden praktische wapening toe."]),
"combination_beam_plot_3d.html": (
 "Combination beam of a space frame",
 ["The per-beam window draws the chain of beams typed in the combination-beam window as one long beam, each beam after the other in the order typed, on one length axis from 0 to the length of the whole chain. The tab \"Moments\" draws the torsion moment Mx and the bending moments My and Mz in three rows, the tab \"Forces\" the normal force N and the shear forces Vy and Vz; every row has one scale for the whole chain, so the beams join into one diagram.",
  "The node numbers, the beam number between brackets and a dotted base line mark each beam. For a combination the members of the combination are summed beam by beam before the scales are taken. For a concrete chain with shifted moment lines the shifted lines and the cut-off shear lines are drawn over the rows at their scale.",
  "A beam may appear twice in the chain; the beams need not lie on one line. Choose the load case with the tabs at the bottom; print and copy draw the same page."],
 "Combinatiestaaf van een ruimtelijk raamwerk",
 ["Het venster per staaf tekent de keten van staven die in het combinatiestaafvenster is getypt als één lange staaf, de staven na elkaar in de getypte volgorde, op één lengteas van 0 tot de lengte van de hele keten. Het tabblad \"Momenten\" tekent het torsiemoment Mx en de buigende momenten My en Mz in drie rijen, het tabblad \"Krachten\" de normaalkracht N en de dwarskrachten Vy en Vz; elke rij heeft één schaal voor de hele keten, zodat de staven aansluiten tot één diagram.",
  "De knoopnummers, het staafnummer tussen haakjes en een gestippelde basislijn markeren elke staaf. Bij een combinatie worden de delen van de combinatie per staaf opgeteld voordat de schalen worden bepaald. Bij een betonnen keten met verschoven momentenlijnen worden de verschoven lijnen en de afgetopte dwarskrachtlijnen op dezelfde schaal over de rijen getekend.",
  "Een staaf mag twee keer in de keten staan; de staven hoeven niet op één lijn te liggen. Kies het belastinggeval met de tabbladen onderaan; afdrukken en kopiëren tekenen dezelfde pagina."]),
"combination_beam_kind_tab_3d.html": (
 "Stresses, unity checks and reinforcement along a combination beam",
 ["On the third tab the chain of a space frame shows, with the elastic check, the maximum and the minimum stresses in two panels; with the Eurocode 3 check the unity check along the chain. The fourth tab shows the unity check of the elastic check, with the buckling checks the title names. A unity check above 1.0 is drawn in red and a dotted red line marks 1.0.",
  "For a job with reinforcement data the third tab shows the bending reinforcement required at the faces ABOVE, UNDER, LEFT and RIGHT in four panels, the fourth tab the shear reinforcement about the Y and the Z axis. The first and the last value of every stretch that needs reinforcement are labelled and marked with a cross; apply practical reinforcement for zero values."],
 "Spanningen, unity checks en wapening langs een combinatiestaaf",
 ["Op het derde tabblad toont de keten van een ruimtelijk raamwerk bij de elastische toetsing de maximale en de minimale spanningen in twee panelen; bij de toetsing volgens Eurocode 3 de unity check langs de keten. Het vierde tabblad toont de unity check van de elastische toetsing, met de kniktoetsingen die de titel noemt. Een unity check boven 1,0 is rood getekend en een rode stippellijn markeert 1,0.",
  "Bij een berekening met wapeningsgegevens toont het derde tabblad de benodigde buigwapening aan de zijden BOVEN, ONDER, LINKS en RECHTS in vier panelen, het vierde tabblad de dwarskrachtwapening om de Y- en de Z-as. De eerste en de laatste waarde van elk stuk dat wapening nodig heeft krijgen een getal en een kruisje; pas bij nulwaarden praktische wapening toe."]),
"result_plot_options.html": (
 "Options of the result plots",
 ["Here you choose which load cases and combinations the envelope plots take into account, and which beams they show.",
  "Tick the load cases to include; \"Open\" draws the envelope with the choice made. The choice stays until you change it or start a new job."],
 "Opties van de resultaatplots",
 ["Hier kiest u welke belastinggevallen en combinaties de omhullende plots meenemen en welke staven ze tonen.",
  "Vink de belastinggevallen aan die meedoen; \"Openen\" tekent de omhullende met de gemaakte keuze. De keuze blijft staan tot u hem wijzigt of een nieuwe berekening begint."]),
"static_result_plot.html": (
 "Plot of the statical results",
 ["After a statical calculation this window draws the moment, shear and normal force lines and the deformed structure for the chosen load case or combination.",
  "The scale buttons change the size of the lines; the values at the extremes are written beside them. Print or copy the plot with the buttons of the window."],
 "Plot van de statische resultaten",
 ["Na een statische berekening tekent dit venster de momenten-, dwarskrachten- en normaalkrachtenlijnen en de vervormde constructie voor het gekozen belastinggeval of de combinatie.",
  "Met de schaalknoppen wijzigt u de grootte van de lijnen; de uiterste waarden staan erbij. Druk de plot af of kopieer hem met de knoppen van het venster."]),
"influence_line_plot.html": (
 "Plot of the influence lines",
 ["An influence line shows how a force, moment or displacement at one point changes while a unit load travels along the structure.",
  "Choose the influence line in the list of the window. Define the points of the influence lines before the calculation in the input window of the influence lines."],
 "Plot van de invloedslijnen",
 ["Een invloedslijn toont hoe een kracht, moment of verplaatsing in één punt verandert terwijl een eenheidslast over de constructie loopt.",
  "Kies de invloedslijn in de lijst van het venster. De punten van de invloedslijnen geeft u vóór de berekening op in het invoervenster van de invloedslijnen."]),
"eigen_mode_plot.html": (
 "Plot of the eigenmodes",
 ["After a calculation of eigenfrequencies this window draws the mode shape of the chosen eigenfrequency, with the frequency in Hz.",
  "Step through the modes with the list of the window; the scale buttons enlarge the displacements of the drawing."],
 "Plot van de eigentrillingsvormen",
 ["Na een berekening van eigenfrequenties tekent dit venster de trillingsvorm van de gekozen eigenfrequentie, met de frequentie in Hz.",
  "Blader met de lijst van het venster door de trillingsvormen; de schaalknoppen vergroten de verplaatsingen in de tekening."]),
"eigen_mode_animation.html": (
 "Animation of the eigenmodes",
 ["The animation moves the structure to and fro in the shape of the chosen eigenmode, so that you see how it vibrates.",
  "Stop the animation with its button; the speed and the size of the movement can be changed in the window."],
 "Animatie van de eigentrillingsvormen",
 ["De animatie beweegt de constructie heen en weer in de vorm van de gekozen trillingsvorm, zodat u ziet hoe hij trilt.",
  "Stop de animatie met de knop; snelheid en grootte van de beweging zijn in het venster in te stellen."]),
"calculation_type.html": (
 "Choice of the type of calculation",
 ["Before you enter a job, choose what is to be calculated: a statical calculation (linear or non-linear, with plastic hinges or influence lines) or the eigenfrequencies of the structure.",
  "The choice decides which input windows and results the menus offer. When an example is loaded, changing the type of calculation loads the example that belongs to it."],
 "Keuze type berekening",
 ["Kies voordat u een berekening invoert wat er berekend moet worden: een statische berekening (lineair of niet-lineair, met plastische scharnieren of invloedslijnen) of de eigenfrequenties van de constructie.",
  "De keuze bepaalt welke invoervensters en resultaten de menu's aanbieden. Is er een voorbeeld geladen, dan laadt een andere keuze het voorbeeld dat daarbij hoort."]),
"result_selection.html": (
 "Choice of the results to show",
 ["In this window you choose which results the plot window draws: moments, shear forces, normal forces or displacements, and for which load cases.",
  "Close the window with its button; the plot follows the choice at once."],
 "Keuze van de te tonen resultaten",
 ["In dit venster kiest u welke resultaten het plotvenster tekent: momenten, dwarskrachten, normaalkrachten of verplaatsingen, en voor welke belastinggevallen.",
  "Sluit het venster met de knop; de plot volgt de keuze meteen."]),
"units.html": (
 "Units",
 ["The program works in the units you choose: kN and metres, or N and millimetres. The choice applies to the input windows, the plots and the output.",
  "The units panel in the status line shows the units in force; click it to change them."],
 "Eenheden",
 ["Het programma werkt in de eenheden die u kiest: kN en meters, of N en millimeters. De keuze geldt voor de invoervensters, de plots en de uitvoer.",
  "Het eenhedenpaneel in de statusregel toont de geldende eenheden; klik erop om ze te wijzigen."]),
"plot_options_3d.html": (
 "Options of the 3D plots",
 ["This window sets what the 3D plots show: node and beam numbers, the local beam axes and their directions, hinges, supports, the lattice with its number of points per direction, the beam heights and widths (along the beams or as a cross-section half way), the markers of the system of axes and the values of the loads.",
  "For the force plots choose hatching or rainbow colours; \"Same scale for ALL load cases\" draws every load case to one scale. \"Whole screen\" lets the frame fill the window; \"Reversed Z-axis\" turns the vertical axis round.",
  "Most choices take effect with \"Apply\", which also stores them for the next session; \"Close\" leaves the window without applying the boxes changed since. The direction of printing, the font of the plots, smoothed lines and the vector format of the clipboard copy are set here too."],
 "Opties voor de 3D-plots",
 ["Dit venster bepaalt wat de 3D-plots tonen: knoop- en staafnummers, de lokale staafassen en hun richtingen, scharnieren, opleggingen, het raster met zijn aantal punten per richting, de hoogte en breedte van de staven (langs de staven of als doorsnede halverwege), de markeringen van het assenstelsel en de waarden van de belastingen.",
  "Kies voor de krachtenplots arcering of regenboogkleuren; \"Zelfde schaal voor ALLE belastinggevallen\" tekent alle belastinggevallen op een schaal. \"Geheel scherm\" laat het raamwerk het venster vullen; \"Omgekeerde Z-as\" draait de verticale as om.",
  "De meeste keuzes werken na \"Toepassen\", dat ze ook bewaart voor een volgende sessie; \"Sluiten\" verlaat het venster zonder de sindsdien gewijzigde vakjes toe te passen. Ook de afdrukrichting, het lettertype van de plots, vloeiende lijnen en het vectorformaat van de kopie naar het klembord stelt u hier in."]),
"section_generation.html": (
 "Beam properties from standard sections",
 ["This window fills the beam properties from a table of standard sections: choose the kind of section and its size, and the area, moment of inertia and section modulus are taken over.",
  "For a steel section you can also choose the steel grade; the yield stress then goes with the section into the checks."],
 "Staafeigenschappen uit standaardprofielen",
 ["Dit venster vult de staafeigenschappen uit een tabel met standaardprofielen: kies de profielsoort en de maat, dan worden oppervlakte, traagheidsmoment en weerstandsmoment overgenomen.",
  "Bij een stalen profiel kiest u ook de staalsoort; de vloeispanning gaat dan met het profiel mee in de toetsingen."]),
"start_calculation.html": (
 "Starting the calculation",
 ["The start window of the calculation shows the name of the output file and the options of the run: renumbering of the nodes to reduce the band width, and for a non-linear calculation the number of steps and the accuracy.",
  "\"OK\" starts the calculation; the calculation log shows its progress and you may stop it there. \"Cancel\" closes the window without calculating."],
 "Het starten van de berekening",
 ["Het startvenster van de berekening toont de naam van het uitvoerbestand en de opties van de berekening: hernummeren van de knopen voor een kleinere bandbreedte en, bij een niet-lineaire berekening, het aantal stappen en de nauwkeurigheid.",
  "\"OK\" start de berekening; het verloop staat in het berekeningslogboek, waar u de berekening ook kunt stoppen. \"Annuleren\" sluit het venster zonder te rekenen."]),
"example_choice.html": (
 "Calculation example",
 ["\"Initialization Example\" in the File menu, or the example button of the tool bar, loads a ready-made job, so that you can look at the input windows and the plots and start a calculation at once.",
  "Choose \"2-dimensional example\" or \"3-dimensional example\" and press OK. For a plane frame the example follows the type of calculation: a statical example, one with influence lines, or an example for eigenfrequencies."],
 "Rekenvoorbeeld",
 ["\"Voorbeeld initialiseren\" in het menu Bestand, of de voorbeeldknop op de werkbalk, laadt een kant-en-klare berekening, zodat u meteen de invoervensters en de plots kunt bekijken en een berekening kunt starten.",
  "Kies \"2-dimensionaal voorbeeld\" of \"3-dimensionaal voorbeeld\" en druk op OK. Bij een vlak raamwerk hoort het voorbeeld bij het type berekening: een statisch voorbeeld, een met invloedslijnen of een voorbeeld voor eigenfrequenties."]),
"plastic_hinges.html": (
 "Plastic hinges and non-linear calculation",
 ["In a calculation with plastic hinges the program raises the loads step by step; where the moment in a beam reaches the plastic moment a hinge forms, and the calculation goes on with the changed structure.",
  "When so many hinges or yielding springs form that the structure becomes a mechanism, the displacements grow without limit and the program stops with a message. Check the plastic moments of the beams and the supports, or reduce the loads."],
 "Plastische scharnieren en niet-lineaire berekening",
 ["Bij een berekening met plastische scharnieren verhoogt het programma de belastingen stap voor stap; waar het moment in een staaf het plastische moment bereikt, ontstaat een scharnier en de berekening gaat verder met de gewijzigde constructie.",
  "Ontstaan er zoveel scharnieren of vloeiende veren dat de constructie een mechanisme wordt, dan groeien de verplaatsingen onbegrensd en stopt het programma met een melding. Controleer de plastische momenten van de staven en de opleggingen, of verlaag de belastingen."]),
"concrete_factors_nen.html": (
 "Material factors for concrete (NEN 6720)",
 ["This window holds the seven constants C1 to C7 of the reinforcement calculation to NEN 6720, or to a local code that uses the same formulas, and the angles of the shear reinforcement and of the compression diagonal with the beam axis.",
  "\"Default values\" puts back the NEN 6720 values and the angles 90 and 45 degrees at once. While the defaults are in force the calculation uses the built-in values; change any constant and the values you typed are used.",
  "OK checks that every constant is larger than zero, that the shear reinforcement angle is at least 45 degrees and that the compression diagonal lies from 30 to 60 degrees; nothing is stored until all checks pass. Cancel closes the window and keeps the values as they were."],
 "Materiaalfactoren voor beton (NEN 6720)",
 ["Dit venster bevat de zeven constanten C1 tot en met C7 van de wapeningsberekening volgens NEN 6720, of volgens een plaatselijke norm met dezelfde formules, en de hoeken van de dwarskrachtwapening en van de drukdiagonaal met de staafas.",
  "\"Standaardwaarden\" zet direct de waarden van NEN 6720 en de hoeken 90 en 45 graden terug. Zolang de standaardwaarden gelden, rekent het programma met de ingebouwde waarden; wijzigt u een constante, dan worden de ingevoerde waarden gebruikt.",
  "OK controleert dat elke constante groter dan nul is, dat de hoek van de dwarskrachtwapening minstens 45 graden is en dat de drukdiagonaal tussen 30 en 60 graden ligt; pas als alles klopt, worden de waarden opgeslagen. Annuleren sluit het venster zonder iets te wijzigen."]),
"concrete_factors_en.html": (
 "Reinforcement factors to EN 1992-1-1",
 ["This window holds the constants C1 to C6 of the reinforcement calculation to EN 1992-1-1, which a national annex may change, and the angles of the shear reinforcement and of the compression diagonal with the beam axis.",
  "\"Default values\" puts back the recommended values of the Eurocode and the angles 90 and 45 degrees at once.",
  "OK checks the constants (larger than zero), the shear reinforcement angle (above 0 and at most 90 degrees) and the compression diagonal (cot θ from 1 to 2.5, so θ from about 21.8 to 45 degrees), and stores the values only when all pass."],
 "Wapeningsfactoren volgens EN 1992-1-1",
 ["Dit venster bevat de constanten C1 tot en met C6 van de wapeningsberekening volgens EN 1992-1-1, die een nationale bijlage kan wijzigen, en de hoeken van de dwarskrachtwapening en van de drukdiagonaal met de staafas.",
  "\"Standaardwaarden\" zet direct de aanbevolen waarden van de Eurocode en de hoeken 90 en 45 graden terug.",
  "OK controleert de constanten (groter dan nul), de hoek van de dwarskrachtwapening (groter dan 0 en hooguit 90 graden) en de drukdiagonaal (cot θ van 1 tot 2,5, dus θ van ongeveer 21,8 tot 45 graden) en slaat de waarden pas op als alles klopt."]),
"timber_data.html": (
 "Timber data to EN 1995-1-1",
 ["In this window you choose per beam the kind of timber material and the service class, and per base load case the load-duration class. Click a box to choose; a kind that the code does not allow in the chosen service class is refused. A user material factor replaces the factor of the code for that beam; leave it empty to use the code's value.",
  "The buckling panel holds the buckling-length ratios, the inertias out of the plane and the ratio of the effective length for lateral buckling. Drag a row by its number onto another row to copy its ratios; \"Equal ^\" copies the first row into all others. Ctrl+Z and Ctrl+Y undo and redo edits of the buckling grid.",
  "The same data of the sections of the design list are entered in the window of the design option. OK checks that every choice is made and every value is larger than zero."],
 "Houtgegevens volgens EN 1995-1-1",
 ["In dit venster kiest u per staaf de soort houtmateriaal en de klimaatklasse, en per basisbelastinggeval de belastingsduurklasse. Klik op een vakje om te kiezen; een materiaal dat de norm in de gekozen klimaatklasse niet toestaat, wordt geweigerd. Een materiaalfactor van de gebruiker vervangt voor die staaf de factor van de norm; laat het vak leeg voor de waarde van de norm.",
  "Het knikpaneel bevat de kniklengtefactoren, de traagheidsmomenten uit het vlak en de factor van de effectieve lengte voor kip. Sleep een rij aan zijn nummer naar een andere rij om de factoren te kopiëren; \"Gelijk ^\" kopieert de eerste rij naar alle andere. Ctrl+Z en Ctrl+Y maken wijzigingen in het knikraster ongedaan en opnieuw.",
  "Dezelfde gegevens van de doorsneden van de ontwerplijst voert u in het venster van de ontwerpoptie in. OK controleert dat elke keuze gemaakt is en elke waarde groter dan nul is."]),
"euler_buckling_data.html": (
 "Data for elastic buckling (Euler)",
 ["Give per beam the buckling-length ratio in the plane of the frame, or tick \"Calculated by program\" to let the program find it (only for beams without intermediate nodes).",
  "Tick \"Calculation buckling OUT of plane\" to check buckling out of the plane as well; then give the buckling-length ratio and the moment of inertia out of the plane. \"Standard steel sections\" takes the inertia from the section tables.",
  "The two grids scroll together. Drag a row by its number onto another row to copy it, or use \"Equal ^\" to copy the first row into all others. OK checks that every ratio and inertia needed is larger than zero; Cancel gives back the data as they were when the window opened."],
 "Gegevens voor elastische knik (Euler)",
 ["Geef per staaf de kniklengtefactor in het vlak van het raamwerk, of vink \"Berekend door programma\" aan om het programma hem te laten bepalen (alleen voor staven zonder tussenknopen).",
  "Vink \"Berekening knik UIT het vlak\" aan om ook knik uit het vlak te controleren; geef dan de kniklengtefactor en het traagheidsmoment uit het vlak. \"Standaard staalprofielen\" neemt het traagheidsmoment uit de profieltabellen.",
  "De twee rasters schuiven samen. Sleep een rij aan zijn nummer naar een andere rij om hem te kopiëren, of gebruik \"Gelijk ^\" om de eerste rij naar alle andere te kopiëren. OK controleert dat elke benodigde factor en elk traagheidsmoment groter dan nul is; Annuleren zet de gegevens terug zoals ze bij het openen waren."]),
 "about.html": (
 "About the program",
 ["The start window shows the version of the program and its makers. \"Capabilities\" lists what each kind of calculation supports; \"Example\" loads a calculation example; a click on the version looks for a newer version under the home-page address of the settings.",
  "The version check and the online check send nothing while no address is set in the settings."],
 "Over het programma",
 ["Het startscherm toont de versie van het programma en de makers. \"Mogelijkheden\" toont wat elke soort berekening ondersteunt; \"Voorbeeld\" laadt een rekenvoorbeeld; een klik op de versie zoekt een nieuwere versie onder het adres van de homepage uit de instellingen.",
  "De versiecontrole en de online-controle versturen niets zolang er in de instellingen geen adres is ingesteld."]),
 "how_it_works.html": (
 "How does it work",
 [('TypeOfCalculation', 'Type of calculation', 'Choose under "Type of calculation" whether the job is calculated statically (linear or geometrically non-linear), for influence lines or for eigenfrequencies; the menus follow the choice.'), ('DefineLoadCases', 'Load cases and combinations', 'Enter the number of base load cases and combinations, give every base case its name and every combination the factors of its base cases.'), ('InputCoordinatesNum2D', 'Coordinates of the nodes (2D)', 'The node window takes the X and Y of every node; global Y points down. The generators fill series of nodes, OK checks the input.'), ('InputBeams2D', 'Positions of the beams (2D)', 'Give every beam its start node and end node; the generator fills series of beams.'), ('GraphicalInputGeometry2D', 'The geometry window (2D)', 'The geometry window draws the frame with its lattice; zoom, print and copy it to check the geometry.'), ('ViewingOptionsGeometry2D', 'Viewing options (2D)', 'The options choose which numbers, supports and loads the 2D drawings show.'), ('InputBeamProperties2D', 'Beam properties (2D)', 'The beam properties window gives every beam its section, material and way of check on seven pages; OK checks and stores them.'), ('InputSupportsNum2D', 'Supports (2D)', 'Fix, pin or free nodes in X, Y and rotation; a support may be a spring or a roll at an angle.'), ('InputBeamConnections2D', 'Beam connections (2D)', 'Make beam ends hinged or connected by springs.'), ('InputEccentricsNum2D', 'Eccentric connections (2D)', 'Give beam ends an offset from their node.'), ('InputNodalLoads2D', 'Nodal loads (2D)', 'Give forces and moments on nodes for every base load case.'), ('InputBeamLoads2D', 'Beam loads (2D)', 'The beam-load chooser opens the windows of distributed, block, triangular, point, moment and temperature loads.'), ('Output2D', 'Output (2D)', 'After a calculation the output window shows the report; Output, Graphics draws the moment, shear and normal force lines and the support reactions.'), ('EigenFrequencies2D', 'Eigenfrequencies (2D)', 'Choose eigenfrequencies as the type of calculation, enter the masses and the number of modes; the report lists frequencies and modes.'), ('PlasticHinges', 'Plastic hinges', 'The calculation with plastic hinges is not available in this version of the program.'), ('InfluenceLines2D', 'Influence lines (2D)', 'Define the points and the load system in the influence lines window; the report gives the influence lines as numbers.'), ('Elastisch_2D', 'Elastic unity check (2D)', 'The elastic check compares the stresses in every beam with the allowed stress of its material.'), ('Eurocode3_2D', 'Eurocode 3 check (2D)', 'The steel beams are checked to Eurocode 3: cross-sections, buckling and lateral-torsional buckling, with the data of the beam properties window.'), ('Eurocode5_2D', 'Eurocode 5 check (2D)', 'The timber beams are checked to Eurocode 5 with the timber data of the beam properties window.'), ('DesignEurocode3_2D', 'Design option (2D)', 'The design option of 2D jobs is not available in this version of the program.'), ('InputCoordinatesNum3D', 'Coordinates of the nodes (3D)', 'The 3D node window takes the X, Y and Z of every node; Z points up.'), ('InputBeamsNum3D', 'Beams (3D)', 'Give every beam its nodes and the direction of its local axes.'), ('InputGraphicsGeometry3D', 'The 3D view', 'The 3D view draws the frame with its supports, springs, hinges, axes and nodal loads.'), ('ViewingOptionsGeometry3D', 'Viewing options (3D)', 'The options choose what the 3D view draws.'), ('NumericalInputBeamproperties3D', 'Beam properties (3D)', 'The 3D beam properties window gives every beam its section and material.'), ('NumericalInputSupports3D', 'Supports (3D)', 'Fix or free each of the six directions of a node.'), ('NumericalInputBeamConnections3D', 'Beam connections (3D)', 'The hinge codes free beam ends in the directions chosen.'), ('InputNodalLoads3D', 'Nodal loads (3D)', 'Give forces and moments on nodes for every base case; a generator and a copy window help.'), ('InputBeamLoads3D', 'Beam loads (3D)', 'The 3D beam-load chooser opens the windows of distributed and point loads.'), ('OutputPossibilities3D', 'Output (3D)', 'The 3D report gives displacements, beam forces and support forces with their totals and envelopes.'), ('Elastisch_3D', 'Elastic unity check (3D)', 'The elastic check compares the stresses in every beam with the allowed stress of its material.'), ('Eurocode3_3D', 'Eurocode 3 check (3D)', 'The steel beams of a 3D job are checked to Eurocode 3.'), ('Eurocode5_3D', 'Eurocode 5 check (3D)', 'The timber beams of a 3D job are checked to Eurocode 5.'), ('DesignEurocode3_3D', 'Design option (3D)', 'The design option runs its passes over the sections and writes the adjusted sections back into the job.'), ('DragAndDrop', 'Opening jobs', 'Open a job through Files, "Load input" or the recent-file lists, or name it on the command line.'), ('HelpCapabilities', 'The help of the program', 'The Help menu opens these pages, the tip of the day, the about window, the capabilities and the list of modifications.')],
 "Hoe werkt het",
 [('TypeOfCalculation', 'Type berekening', 'Kies onder "Type berekening" of de opgave statisch (lineair of geometrisch niet-lineair), voor invloedslijnen of voor eigenfrequenties wordt berekend; de menu\'s volgen de keuze.'), ('DefineLoadCases', 'Belastinggevallen en combinaties', 'Geef het aantal basisbelastinggevallen en combinaties op, geef elk basisgeval een naam en elke combinatie de factoren van haar basisgevallen.'), ('InputCoordinatesNum2D', 'Coördinaten van de knopen (2D)', 'Het knopenvenster neemt de X en Y van elke knoop; de globale Y wijst omlaag. De generatoren vullen reeksen knopen, OK controleert de invoer.'), ('InputBeams2D', 'Posities van de staven (2D)', 'Geef elke staaf haar beginknoop en eindknoop; de generator vult reeksen staven.'), ('GraphicalInputGeometry2D', 'Het geometrievenster (2D)', 'Het geometrievenster tekent het raamwerk met zijn raster; zoom, druk af en kopieer om de geometrie te controleren.'), ('ViewingOptionsGeometry2D', 'Weergaveopties (2D)', 'De opties kiezen welke nummers, opleggingen en belastingen de 2D-tekeningen tonen.'), ('InputBeamProperties2D', 'Staafeigenschappen (2D)', 'Het venster staafeigenschappen geeft elke staaf op zeven bladen haar doorsnede, materiaal en wijze van toetsing; OK controleert en bewaart ze.'), ('InputSupportsNum2D', 'Opleggingen (2D)', 'Klem knopen in, maak ze scharnierend of vrij in X, Y en rotatie; een oplegging kan een veer zijn of een rol onder een hoek.'), ('InputBeamConnections2D', 'Staafaansluitingen (2D)', 'Maak staafeinden scharnierend of verend aangesloten.'), ('InputEccentricsNum2D', 'Excentrische aansluitingen (2D)', 'Geef staafeinden een verschuiving ten opzichte van hun knoop.'), ('InputNodalLoads2D', 'Knoopbelastingen (2D)', 'Geef krachten en momenten op knopen per basisbelastinggeval.'), ('InputBeamLoads2D', 'Staafbelastingen (2D)', 'De keuze van staafbelastingen opent de vensters van verdeelde, blok-, driehoeks-, punt-, moment- en temperatuurbelastingen.'), ('Output2D', 'Uitvoer (2D)', 'Na een berekening toont het uitvoervenster het rapport; Uitvoer, Grafisch tekent de momenten-, dwarskrachten- en normaalkrachtenlijnen en de oplegreacties.'), ('EigenFrequencies2D', 'Eigenfrequenties (2D)', "Kies eigenfrequenties als type berekening, geef de massa's en het aantal eigenvormen op; het rapport geeft frequenties en eigenvormen."), ('PlasticHinges', 'Plastische scharnieren', 'De berekening met plastische scharnieren is in deze versie van het programma niet beschikbaar.'), ('InfluenceLines2D', 'Invloedslijnen (2D)', 'Geef de punten en het belastingsysteem op in het venster invloedslijnen; het rapport geeft de invloedslijnen in getallen.'), ('Elastisch_2D', 'Elastische unity check (2D)', 'De elastische toetsing vergelijkt de spanningen in elke staaf met de toelaatbare spanning van haar materiaal.'), ('Eurocode3_2D', 'Toetsing Eurocode 3 (2D)', 'De stalen staven worden getoetst aan Eurocode 3: doorsneden, knik en kip, met de gegevens van het venster staafeigenschappen.'), ('Eurocode5_2D', 'Toetsing Eurocode 5 (2D)', 'De houten staven worden getoetst aan Eurocode 5 met de houtgegevens van het venster staafeigenschappen.'), ('DesignEurocode3_2D', 'Ontwerpoptie (2D)', 'De ontwerpoptie van 2D-opgaven is in deze versie van het programma niet beschikbaar.'), ('InputCoordinatesNum3D', 'Coördinaten van de knopen (3D)', 'Het 3D-knopenvenster neemt de X, Y en Z van elke knoop; Z wijst omhoog.'), ('InputBeamsNum3D', 'Staven (3D)', 'Geef elke staaf haar knopen en de richting van haar lokale assen.'), ('InputGraphicsGeometry3D', 'Het 3D-aanzicht', 'Het 3D-aanzicht tekent het raamwerk met zijn opleggingen, veren, scharnieren, assen en knoopbelastingen.'), ('ViewingOptionsGeometry3D', 'Weergaveopties (3D)', 'De opties kiezen wat het 3D-aanzicht tekent.'), ('NumericalInputBeamproperties3D', 'Staafeigenschappen (3D)', 'Het venster 3D-staafeigenschappen geeft elke staaf haar doorsnede en materiaal.'), ('NumericalInputSupports3D', 'Opleggingen (3D)', 'Houd elk van de zes richtingen van een knoop vast of laat ze vrij.'), ('NumericalInputBeamConnections3D', 'Staafaansluitingen (3D)', 'De scharniercodes maken staafeinden vrij in de gekozen richtingen.'), ('InputNodalLoads3D', 'Knoopbelastingen (3D)', 'Geef krachten en momenten op knopen per basisgeval; een generator en een kopieervenster helpen.'), ('InputBeamLoads3D', 'Staafbelastingen (3D)', 'De 3D-keuze van staafbelastingen opent de vensters van verdeelde belastingen en puntlasten.'), ('OutputPossibilities3D', 'Uitvoer (3D)', 'Het 3D-rapport geeft verplaatsingen, staafkrachten en oplegkrachten met hun totalen en omhullenden.'), ('Elastisch_3D', 'Elastische unity check (3D)', 'De elastische toetsing vergelijkt de spanningen in elke staaf met de toelaatbare spanning van haar materiaal.'), ('Eurocode3_3D', 'Toetsing Eurocode 3 (3D)', 'De stalen staven van een 3D-opgave worden getoetst aan Eurocode 3.'), ('Eurocode5_3D', 'Toetsing Eurocode 5 (3D)', 'De houten staven van een 3D-opgave worden getoetst aan Eurocode 5.'), ('DesignEurocode3_3D', 'Ontwerpoptie (3D)', 'De ontwerpoptie doorloopt de doorsneden en schrijft de aangepaste doorsneden terug in de opgave.'), ('DragAndDrop', 'Opgaven openen', 'Open een opgave via Bestanden, "Invoer laden" of de lijsten van recente bestanden, of noem haar op de opdrachtregel.'), ('HelpCapabilities', 'De help van het programma', "Het menu Help opent deze pagina's, de tip van de dag, het startscherm, de mogelijkheden en de lijst van wijzigingen.")]),
"numerical_output.html": (
 "Numerical output per beam",
 ["Choose what goes into the numerical output file: the forces per beam for the base load cases and for the load combinations, the envelopes over them, and the displacements along the beams. Give the ranges of cases, combinations and beams as lists such as 1,3-6, and the number of sections at which each beam is printed (3 up to 200, or 400 with displacements).",
  "\"Apply\" writes the file (the job's name with the extension .qvs) and shows it. With stress checks switched on every row carries the stresses and the unity check; values beyond what is allowed are printed in red. A concrete beam with reinforcement calculation gets its table of bending and shear reinforcement.",
  "\"Unity quick scan\" writes the same file without displacements and envelopes and then a short summary, UnityQuickScan.OUT beside the output file, with the largest unity check of every chosen beam and the case in which it occurs. Red rows are above 1.0."],
 "Numerieke uitvoer per staaf",
 ["Kies wat in het numerieke uitvoerbestand komt: de krachten per staaf voor de basisbelastinggevallen en de belastingcombinaties, de omhullenden daarvan en de verplaatsingen langs de staven. Geef de bereiken van gevallen, combinaties en staven als lijsten zoals 1,3-6, en het aantal doorsneden waarop elke staaf wordt afgedrukt (3 tot 200, of 400 met verplaatsingen).",
  "\"Toepassen\" schrijft het bestand (de naam van de opgave met de extensie .qvs) en toont het. Met spanningscontrole heeft elke regel de spanningen en de unity check; waarden boven wat is toegestaan staan in rood. Een betonstaaf met wapeningsberekening krijgt zijn tabel van buig- en dwarskrachtwapening.",
  "\"Unity quick scan\" schrijft hetzelfde bestand zonder verplaatsingen en omhullenden en daarna een kort overzicht, UnityQuickScan.OUT naast het uitvoerbestand, met de grootste unity check van elke gekozen staaf en het geval waarin die optreedt. Rode regels liggen boven 1,0."]),
"combination_beam_plot.html": (
 "The combination beam",
 ["A combination beam is a chain of beams drawn as one beam, for example a continuous girder made of several members. Type the beams in the order they follow each other: \"3,4,7-10,2\" gives the beams 3, 4, 7, 8, 9, 10 and 2. Open draws the chain in the per-beam window.",
  "The tabs show the moments, shear and normal forces, the stresses above and under, the unity checks and, for concrete beams, the required reinforcement, on one length axis and one scale per panel for the whole chain."],
 "De combinatiestaaf",
 ["Een combinatiestaaf is een reeks staven die als één staaf wordt getekend, bijvoorbeeld een doorgaande ligger uit meerdere staven. Typ de staven in de volgorde waarin ze op elkaar volgen: \"3,4,7-10,2\" geeft de staven 3, 4, 7, 8, 9, 10 en 2. Openen tekent de reeks in het venster per staaf.",
  "De tabs tonen momenten, dwars- en normaalkrachten, de spanningen boven en onder, de unity checks en, voor betonstaven, de benodigde wapening, op één lengte-as en één schaal per paneel voor de hele reeks."]),
"per_beam_plot_options.html": (
 "Options for plotting",
 ["Choose what the per-beam plots show: node numbers, beam numbers and values (for a combination beam), hatching and rainbow colours, the clipboard format and the plot font.",
  "Apply keeps the choice and draws the plot again."],
 "Opties voor het plotten",
 ["Kies wat de plots per staaf tonen: knoopnummers, staafnummers en waarden (bij een combinatiestaaf), arcering en regenboogkleuren, het klembordformaat en het lettertype.",
  "Toepassen bewaart de keuze en tekent de plot opnieuw."]),
"section_calculator.html": (
 'Section property calculator',
 ['The calculator gives the properties of steel sections from its built-in catalogues: hollow, solid, flat, L, T, U and I sections. Choose a tab and a section in its tree; the page shows the section and its self weight, area, moments of inertia and section moduli.', 'Choose the material in the boxes under the pages (E modulus in kN/m2, density in kg/m3, Poisson\'s ratio; in a plane frame also the maximum tension and minimum compression in MPa) and add the section to the item list at the bottom. The list is kept in its own files (".PropCalc2D" for plane frames, ".PropCalc3D" for space frames) through the File menu.', 'The copy button takes the chosen item into the generation window that opened the calculator, or the whole list into an open design-list selection window. An item can also be dragged by its number onto a beam row of the beam-properties window. The calculator works in SI units only and does not support the Eurocode 3 section checks.'],
 'Profielcalculator',
 ['De calculator geeft de doorsnede-eigenschappen van stalen profielen uit zijn ingebouwde catalogi: kokers, buizen, massieve staven, strippen en L-, T-, U- en I-profielen. Kies een tab en een profiel in de boom; de pagina toont het profiel met eigen gewicht, oppervlakte, traagheidsmomenten en weerstandsmomenten.', 'Kies het materiaal in de vakken onder de pagina\'s (elasticiteitsmodulus in kN/m2, soortelijke massa in kg/m3, dwarscontractiecoëfficiënt; bij een vlak raamwerk ook de maximale trek- en drukspanning in MPa) en voeg het profiel toe aan de lijst onderaan. De lijst wordt via het menu File in eigen bestanden bewaard (".PropCalc2D" voor vlakke, ".PropCalc3D" voor ruimtelijke raamwerken).', 'De kopieerknop zet het gekozen item in het generatievenster dat de calculator opende, of de hele lijst in een open venster voor de ontwerplijst. Een item kan ook aan zijn nummer naar een staafregel van het venster met staafeigenschappen worden gesleept. De calculator werkt alleen met SI-eenheden en ondersteunt de toetsing volgens Eurocode 3 niet.']),
"beam_material_3d.html": (
 'Material of 3D beams',
 ['Give per beam a description, the density, the modulus of elasticity and Poisson\'s ratio; the shear modulus follows as E / (2 (1 + Poisson)). "Equal ^" under a column copies the first beam into all others. Press a beam number and drag it onto another number to copy the whole beam, its code-check data included.'],
 'Materiaal van 3D-staven',
 ['Geef per staaf een omschrijving, de soortelijke massa, de elasticiteitsmodulus en het getal van Poisson; de glijdingsmodulus volgt als E / (2 (1 + Poisson)). "Gelijk ^" onder een kolom kopieert de eerste staaf naar alle andere. Druk op een staafnummer en sleep het naar een ander nummer om de hele staaf te kopiëren, met de toetsingsgegevens.']),
"beam_geometry_3d.html": (
 'Section properties of 3D beams',
 ['Give per beam the area, the torsion constant Ixx, the warping constant, the warping restraint (B both ends, L left, R right, F free), the moments of inertia Iyy and Izz and the angle Beta of the principal axes in degrees. Choose the warping letter from the list over its cell.'],
 'Doorsnede-eigenschappen van 3D-staven',
 ['Geef per staaf de oppervlakte, de torsieconstante Ixx, de welvingsconstante, de welvingsverhindering (B beide einden, L links, R rechts, F vrij), de traagheidsmomenten Iyy en Izz en de hoek Beta van de hoofdassen in graden. Kies de welvingsletter uit de lijst boven de cel.']),
"beam_shear_3d.html": (
 'Shear deformation of 3D beams',
 ['Give per beam the shape factors for shear along the local Y and Z axes; 0 leaves shear deformation out. Values above 2 are unusual and asked about on OK.'],
 'Afschuifvervorming van 3D-staven',
 ['Geef per staaf de vormfactoren voor afschuiving langs de lokale Y- en Z-as; 0 laat de afschuifvervorming weg. Waarden boven 2 zijn ongebruikelijk en worden bij OK nagevraagd.']),
"beam_check_mode_3d.html": (
 'Way of check of 3D beams',
 ['Choose how the stresses are checked: elastic, Eurocode 2 (concrete), Eurocode 3 (steel) or Eurocode 5 (timber). The button below the choice opens the data the check needs: the buckling-length ratios, the concrete factors or the extra data of Eurocode 3 or 5. The Eurocodes need SI units.'],
 'Toetsingswijze van 3D-staven',
 ['Kies hoe de spanningen worden getoetst: elastisch, Eurocode 2 (beton), Eurocode 3 (staal) of Eurocode 5 (hout). De knop onder de keuze opent de gegevens die de toetsing nodig heeft: de kniklengteverhoudingen, de betonfactoren of de aanvullende gegevens van Eurocode 3 of 5. De Eurocodes vragen SI-eenheden.']),
"beam_properties_3d.html": (
 'Input beam properties 3D',
 ['The window holds every property of the beams of a 3D job on six pages: material, geometry with the warping letter, the section moduli and the way of check, the allowable stresses (or the concrete sizes and grades), the design list and the shear shape factors. Each page has its own help button.', 'Under every column "Equal ^" copies the first beam into all others; the arrows between two columns copy one column into the other. Drag a row by its number onto another row to copy the beam. Ctrl+Z and Ctrl+Y undo and redo the edits of the grid of the page shown; the spreadsheet buttons copy a page to a worksheet and back.', 'The design list holds the sections the design option may choose from: give the number of sections, their values, and tick which of them take part; "Open" and "Save" read and write a list file, and a section table can be imported as a list. "OK" checks and stores all pages; "Cancel" leaves the job as it was before the window opened.'],
 'Invoer staafeigenschappen 3D',
 ['Het venster bevat alle eigenschappen van de staven van een 3D-opdracht op zes tabbladen: materiaal, geometrie met de welvingsletter, de weerstandsmomenten en de toetsingswijze, de toelaatbare spanningen (of de betonmaten en -kwaliteiten), de ontwerplijst en de vormfactoren voor afschuiving. Elk tabblad heeft een eigen helpknop.', 'Onder elke kolom kopieert "Gelijk ^" de eerste staaf naar alle andere; de pijlen tussen twee kolommen kopiëren de ene kolom naar de andere. Sleep een rij aan het nummer naar een andere rij om de staaf te kopiëren. Ctrl+Z en Ctrl+Y maken de bewerkingen van de tabel van het getoonde tabblad ongedaan en opnieuw; de spreadsheetknoppen kopiëren een tabblad naar een werkblad en terug.', 'De ontwerplijst bevat de profielen waaruit de ontwerpoptie mag kiezen: geef het aantal profielen en hun waarden en vink aan welke meedoen; "Openen" en "Opslaan" lezen en schrijven een lijstbestand, en een profieltabel kan als lijst worden ingelezen. "OK" controleert en bewaart alle tabbladen; "Annuleren" laat de opdracht zoals ze was voordat het venster openging.']),
"warping_sections_3d.html": (
 'Section types for torsion with restrained warping',
 ['For the stress check with restrained warping give per beam the kind of its section: rectangular solid, I or H, rectangular hollow, circular hollow or U, or "NOT applicable" for St. Venant torsion alone. A click in a column ticks that kind and shows its page; a click in a header shows the page only.', 'On the page of each kind give the plate dimensions of the beams of that kind in mm (inch in an imperial job); only rows of beams of that kind can be edited, the others are grey. "Equal ^" copies the first beam into all others. The undo and redo buttons of a page take back or repeat its edits.', '"OK" checks that every dimension but the root radius is larger than zero and reports the first that is not. "Cancel" puts back the kinds and dimensions as the window found them. "Standard steel sections" opens the generation window with the choice of a standard steel section.'],
 'Profieltypen voor wringing met verhinderde welving',
 ['Geef voor de spanningstoetsing met verhinderde welving per staaf de soort doorsnede: massieve rechthoek, I of H, rechthoekig koker, ronde buis of U, of "NIET van toepassing" voor alleen wringing volgens St. Venant. Een klik in een kolom vinkt die soort aan en toont het tabblad ervan; een klik in een kop toont alleen het tabblad.', 'Geef op het tabblad van elke soort de plaatmaten van de staven van die soort in mm (inch in een Engelse opdracht); alleen de rijen van staven van die soort zijn te bewerken, de andere zijn grijs. "Gelijk ^" kopieert de eerste staaf naar alle andere. De knoppen ongedaan maken en opnieuw van een tabblad nemen de bewerkingen ervan terug of herhalen ze.', '"OK" controleert of elke maat behalve de afrondingsstraal groter is dan nul en meldt de eerste die dat niet is. "Annuleren" zet de soorten en maten terug zoals het venster ze aantrof. "Standaard staalprofielen" opent het genereervenster met de keuze van een standaard staalprofiel.']),
"euler_buckling_3d.html": (
 'Data for elastic buckling (Euler) of 3D beams',
 ['Give per beam the buckling-length ratios about the local Y and Z axes, or tick "by program" to let the program find them (only for beams without intermediate nodes). Drag a row by its number onto another to copy it; "Equal ^" copies the first beam into all others. OK checks that every ratio entered is larger than zero.'],
 'Gegevens voor elastische knik (Euler) van 3D-staven',
 ['Geef per staaf de kniklengteverhoudingen om de lokale Y- en Z-as, of vink "door programma" aan om ze door het programma te laten bepalen (alleen voor staven zonder tussenknopen). Sleep een rij aan het nummer naar een andere om haar te kopiëren; "Gelijk ^" kopieert de eerste staaf naar alle andere. OK controleert of elke ingevoerde verhouding groter is dan nul.']),
"moment_load_editor.html": (
 'Input MOMENT load',
 ['The window opens when graphical input of moment loads is armed in the load plot and a beam is clicked. Each tab shows one moment load of the beam in the base load case of the plot; the tab Add enters a new one. Xm is the distance from node I and must lie on the beam (0 <= Xm < length). Tick Delete beam load and press OK to take the selected load away. A moment of 0 leaves everything as it was.'],
 'Invoer MOMENTbelasting',
 ['Het venster opent wanneer in de belastingplot de grafische invoer van momentbelastingen aan staat en op een staaf geklikt wordt. Elk tabblad toont een momentbelasting van de staaf in het basisbelastinggeval van de plot; het tabblad Toevoegen voert een nieuwe in. Xm is de afstand vanaf knoop I en moet op de staaf liggen (0 <= Xm < lengte). Vink Staafbelasting verwijderen aan en kies OK om de gekozen belasting te verwijderen. Een moment 0 laat alles zoals het was.']),
"temperature_load_editor.html": (
 'Input TEMPERATURE load',
 ["The window shows the first temperature load of the clicked beam in the base load case of the plot: mean value, gradient and expansion coefficient (in units of 1E-5). OK stores it when the mean value or the gradient differs from 0. Copy to beams appends the entered load for the clicked beam and for every beam of the range; Remove from beams takes the temperature loads of the range's other beams away."],
 'Invoer TEMPERATUURbelasting',
 ['Het venster toont de eerste temperatuurbelasting van de aangeklikte staaf in het basisbelastinggeval van de plot: gemiddelde, gradiënt en uitzettingscoëfficiënt (in eenheden van 1E-5). OK slaat haar op wanneer het gemiddelde of de gradiënt van 0 verschilt. Kopieer naar staven voegt de ingevoerde belasting toe voor de aangeklikte staaf en voor elke staaf van de reeks; Verwijder van staven haalt de temperatuurbelastingen van de andere staven van de reeks weg.']),
"arbitrary_load_editor.html": (
 'Input ARBITRARY loads',
 ['An arbitrary load is a piecewise linear load on one beam, given by up to ten points (distance from node I and load value) and an angle, in local or global axes. The distances must rise and lie on the beam; a row of zeros may only follow the last point.'],
 'Invoer WILLEKEURIGE belastingen',
 ['Een willekeurige belasting is een stuksgewijs lineaire belasting op één staaf, gegeven door ten hoogste tien punten (afstand vanaf knoop I en belastingwaarde) en een hoek, in lokale of globale assen. De afstanden moeten stijgen en op de staaf liggen; een rij nullen mag alleen na het laatste punt staan.']),
"beam_properties_2d.html": (
 'Input properties of beam',
 ['A double click on a beam in the geometry window opens this window for that beam. It shows the beam\'s number, its nodes and its description, and on four pages its properties: Young\'s modulus, the section (area and moment of inertia of a prismatic beam, or the heights at both ends and the width of a beam given by its heights) and the specific mass; the section moduli and the largest tensile and compressive stress; the form factor and Poisson\'s constant of the shear deformation; the concrete and steel grade and the covers of a beam given by its heights. A page that does not apply to the beam reads "n.a.".', '"OK" stores the values, or deletes the beam when "Delete beam" is ticked; "Cancel" and the close box leave the beam as it was. With the beam-properties window open, that window shows the new values at once.', '"Copy to beams" stores the values of this beam first and then copies its properties (section, moduli, stresses, shear data, reinforcement grades and covers, description, prismatic mark and design data) to every other beam of the range, for example "3,4,7-10,2". The window stays open.'],
 'Invoer eigenschappen van staaf',
 ['Dubbelklikken op een staaf in het geometrievenster opent dit venster voor die staaf. Het toont het staafnummer, de knopen en de omschrijving, en op vier tabbladen de eigenschappen: de elasticiteitsmodulus, de doorsnede (oppervlakte en traagheidsmoment van een prismatische staaf, of de hoogten aan beide einden en de breedte van een staaf die door haar hoogten is gegeven) en de soortelijke massa; de weerstandsmomenten en de grootste trek- en drukspanning; de vormfactor en de constante van Poisson voor de afschuifvervorming; de beton- en staalkwaliteit en de dekkingen van een staaf die door haar hoogten is gegeven. Een tabblad dat niet voor de staaf geldt, toont "n.v.t.".', '"OK" slaat de waarden op, of verwijdert de staaf wanneer "Staaf verwijderen" is aangevinkt; "Annuleren" en de sluitknop laten de staaf zoals ze was. Is het venster met staafeigenschappen open, dan toont dat venster de nieuwe waarden direct.', '"Kopieer naar staven" slaat eerst de waarden van deze staaf op en kopieert dan haar eigenschappen (doorsnede, weerstandsmomenten, spanningen, afschuifgegevens, beton- en staalkwaliteit en dekkingen, omschrijving, prismatische aanduiding en ontwerpgegevens) naar elke andere staaf van de reeks, bijvoorbeeld "3,4,7-10,2". Het venster blijft open.']),
"geometry_plot_options.html": (
 'Options for plotting the geometry',
 ['This window sets how the geometry window draws the 2D frame: node and beam numbers, "Whole screen" (the frame fills the window, with separate scales across and up), the directions of the local beam axes and the beam heights, drawn along the beams or as a cross-section half way. With shear walls the numbers of the wall nodes and elements can be shown.', '"Apply" takes the boxes into the plot, stores them for the next session and redraws the geometry window; "Close" leaves the window without the boxes changed since. The direction of printing reaches the printer through "Apply" only.', 'Some boxes act at once: the scientific number format, smoothed lines, the vector format of the clipboard copy and "Fixed font size". "Font type" chooses the font and size of the plot texts and fixes the size; cancelling the font choice lets the size follow the window again.'],
 'Opties voor het tekenen van de geometrie',
 ['Dit venster bepaalt hoe het geometrievenster het 2D-raamwerk tekent: knoop- en staafnummers, "Beeldvullend" (het raamwerk vult het venster, met aparte schalen in de breedte en de hoogte), de richtingen van de lokale staafassen en de staafhoogten, getekend langs de staven of als doorsnede halverwege. Met schijven kunnen de nummers van de schijfknopen en -elementen worden getoond.', '"Toepassen" neemt de keuzes over in de tekening, bewaart ze voor een volgende sessie en tekent het geometrievenster opnieuw; "Sluiten" verlaat het venster zonder de keuzes die sindsdien zijn gewijzigd. De afdrukrichting gaat alleen via "Toepassen" naar de printer.', 'Enkele keuzes werken direct: de wetenschappelijke getalnotatie, vloeiende lijnen, het vectorformaat van de kopie naar het klembord en "Vaste lettergrootte". Met "Lettertype" kiest u lettertype en -grootte van de teksten in de tekening; de grootte ligt dan vast. Wie de keuze van het lettertype annuleert, laat de grootte weer met het venster meegaan.']),
"camera_3d.html": (
 "The virtual camera of the 3D window",
 ["The 3D window shows the frame through a camera in perspective. The view point is the point the camera looks at, the eye point is where the camera stands and the rotation vector is the direction that points upwards in the picture; the eye angle is the opening of the lens in degrees.",
  "Type a value into a box, or move the track bar beside it: the view points and eye points move in steps of their reference value, the rotation vector in steps of 0.2 between -1 and 1. \"X-Y plane\", \"X-Z plane\" and \"Y-Z plane\" look straight along a global axis; \"Rescaling\" gives back the view of the whole frame."],
 "De virtuele camera van het 3D-venster",
 ["Het 3D-venster toont het raamwerk door een camera in perspectief. Het kijkpunt is het punt waar de camera naar kijkt, het oogpunt is de plaats van de camera en de rotatievector is de richting die in het beeld naar boven wijst; de ooghoek is de opening van de lens in graden.",
  "Typ een waarde in een vak of verschuif de schuifbalk ernaast: kijkpunten en oogpunten verschuiven in stappen van hun referentiewaarde, de rotatievector in stappen van 0,2 tussen -1 en 1. \"X-Y vlak\", \"X-Z vlak\" en \"Y-Z vlak\" kijken recht langs een globale as; \"Herschalen\" geeft het beeld van het hele raamwerk terug."]),
"window_3d.html": (
 "The 3D window",
 ["The 3D window shows the geometry, the loads and the results of a 3D frame. The column on the right holds the camera; the buttons at the top switch the graphical input modes; the arrows at the lower right move the picture, held down they repeat.",
  "The buttons \"X-axis\", \"Y-axis\" and \"Z-axis\" turn the eye about that global axis; \"Speed\" sets how fast. The animation does not run while an input mode is on. \"Mark beam no.\" and \"Mark node no\" show one beam or node in red."],
 "Het 3D-venster",
 ["Het 3D-venster toont de geometrie, de belastingen en de resultaten van een 3D-raamwerk. De kolom rechts bevat de camera; de knoppen bovenaan schakelen de grafische invoermodi; de pijlen rechtsonder verschuiven het beeld en herhalen zolang ze ingedrukt blijven.",
  "De knoppen \"X-as\", \"Y-as\" en \"Z-as\" draaien het oog om die globale as; \"Snelheid\" bepaalt hoe snel. De animatie loopt niet zolang een invoermodus aan staat. \"Markeer staaf nr.\" en \"Markeer knoop nr.\" tonen een staaf of knoop in rood."]),
"displacements_3d.html": (
 "Displacements in the 3D window",
 ["The picture shows the deformed frame of the case chosen on the tabs. The multiplying factor enlarges the displacements; its up-down control steps it from the factor the picture started with. Move the mouse to a node for its values."],
 "Verplaatsingen in het 3D-venster",
 ["Het beeld toont het vervormde raamwerk van het op de tabs gekozen geval. De vergrotingsfactor vergroot de verplaatsingen; de op-neer-knop verandert haar in stappen vanaf de factor waarmee het beeld begon. Beweeg de muis naar een knoop voor de waarden."]),
"nodal_loads_3d.html": (
 "Nodal loads in the 3D window",
 ["The arrows are the nodal forces and moments of the base case of the tab. Move the mouse to an arrow for its value; double click and move over the value to change it in the small window \"Change of the nodal forces\". Drag from one node to another to copy the six nodal loads of the first node."],
 "Knoopbelastingen in het 3D-venster",
 ["De pijlen zijn de knoopkrachten en -momenten van het belastinggeval van de tab. Beweeg de muis naar een pijl voor de waarde; dubbelklik en beweeg over de waarde om haar te wijzigen in het kleine venster \"Wijzigen van de knoopbelastingen\". Sleep van de ene knoop naar de andere om de zes knoopbelastingen van de eerste knoop te kopiëren."]),
"beam_loads_3d.html": (
 "Beam loads in the 3D window",
 ["The picture shows the beam loads of the base case of the tab, in the direction chosen. With the beam-load input on, a single click on a beam enters a load of the kind chosen; drag from one beam to another to copy its loads of that kind. Point and arbitrary loads are copied only between beams whose lengths differ by less than one per cent."],
 "Staafbelastingen in het 3D-venster",
 ["Het beeld toont de staafbelastingen van het belastinggeval van de tab, in de gekozen richting. Met de invoer van staafbelastingen aan voert een enkele klik op een staaf een belasting van de gekozen soort in; sleep van de ene staaf naar de andere om haar belastingen van die soort te kopiëren. Punt- en willekeurige belastingen worden alleen gekopieerd tussen staven waarvan de lengten minder dan een procent verschillen."]),
"geometry_3d.html": (
 "Geometry in the 3D window",
 ["Move the mouse to a node or beam for its values. A double click on a node opens \"Change of the nodal coordinate\", where the node is moved or, when no beam uses it, deleted; a double click on a beam opens its properties. In support mode a double click removes the support of a node, in hinge mode the hinge at the nearer end of a beam.",
  "Drag from one beam to another to copy the beam properties (section, moduli, stress limits and design data)."],
 "Geometrie in het 3D-venster",
 ["Beweeg de muis naar een knoop of staaf voor de waarden. Een dubbelklik op een knoop opent \"Wijzigen van de knoopcoördinaat\", waar de knoop wordt verplaatst of, als geen staaf haar gebruikt, verwijderd; een dubbelklik op een staaf opent haar eigenschappen. In de opleggingsmodus verwijdert een dubbelklik de oplegging van een knoop, in de scharniermodus het scharnier aan het dichtstbijzijnde einde van een staaf.",
  "Sleep van de ene staaf naar de andere om de staafeigenschappen te kopiëren (doorsnede, weerstandsmomenten, spanningsgrenzen en ontwerpgegevens)."]),
"forces_3d.html": (
 "Force distribution in the 3D window",
 ["The picture shows the force distribution chosen in the force-type window for the case of the tab. Move the mouse to a beam end for its value, or click a beam to show its distribution in the per-beam window."],
 "Krachtsverdeling in het 3D-venster",
 ["Het beeld toont de in het venster van de krachtsoort gekozen krachtsverdeling voor het geval van de tab. Beweeg de muis naar een staafeinde voor de waarde, of klik op een staaf om haar verdeling in het venster per staaf te tonen."]),
"eigenmodes_3d.html": (
 "Eigenmodes in the 3D window",
 ["Each tab shows one eigenmode of the frame with its frequency. The amplitude box scales the drawn mode; it has no physical size, as a mode shape has none."],
 "Eigenvormen in het 3D-venster",
 ["Elke tab toont een eigenvorm van het raamwerk met haar frequentie. Het vak van de amplitude schaalt de getekende vorm; die heeft geen fysieke grootte, zoals een eigenvorm die niet heeft."]),
"eigenmode_animation_3d.html": (
 "Animation of eigenmodes in the 3D window",
 ["The mode of the tab swings between its two extreme shapes, one frame every 50 milliseconds. Choose another tab for another mode; switch the animation off in the main menu to see the mode at rest."],
 "Animatie van eigenvormen in het 3D-venster",
 ["De eigenvorm van de tab slingert tussen haar twee uiterste vormen, elke 50 milliseconden een beeld. Kies een andere tab voor een andere eigenvorm; zet de animatie in het hoofdmenu uit om de vorm in rust te zien."]),
"nodal_load_editor.html": (
 'Value of the nodal load',
 ['A double click on a node in the nodal load plot opens this window when nodal input and a direction (force in X, force in Y or moment) are switched on and the node carries a load in that direction. It shows that one value in the base load case of the plot. OK stores the typed value; with "Delete load" ticked it sets the value to 0. While the nodal loads window is open the value goes into that window, which shows it at once.', '"Copy to nodes" gives the node the typed value and then gives every listed node, for example "3,4,7-10,2", the same value in the chosen direction; the other directions stay as they are. "Remove from nodes" sets the chosen direction of the listed nodes to 0, except for the node itself. Both leave the window open; they are not undone with Undo.'],
 'Waarde van de knoopbelasting',
 ['Dubbelklikken op een knoop in de plot van knoopbelastingen opent dit venster wanneer de knoopinvoer en een richting (kracht in X, kracht in Y of moment) aan staan en de knoop in die richting een belasting draagt. Het toont die ene waarde in het basisbelastinggeval van de plot. OK slaat de getypte waarde op; met "Belasting verwijderen" aangevinkt wordt de waarde 0. Is het venster met knoopbelastingen open, dan gaat de waarde in dat venster, dat haar direct toont.', '"Kopiëren naar knopen" geeft de knoop de getypte waarde en daarna elke genoemde knoop, bijvoorbeeld "3,4,7-10,2", dezelfde waarde in de gekozen richting; de andere richtingen blijven zoals ze waren. "Verwijderen van knopen" zet de gekozen richting van de genoemde knopen op 0, behalve bij de knoop zelf. Beide laten het venster open; Ongedaan maken draait ze niet terug.']),
"distributed_load_editor.html": (
 'Input DISTRIBUTED load',
 ['A click on a beam in the beam load plot opens this window when graphical input of distributed loads is switched on. Each tab shows one distributed load of the beam in the base load case of the plot; the tab Add enters a new one. Di and Dj are the values at node I and node J, the angle gives the direction, in the local axes of the beam or, with "GLOBAL axes" ticked, in the global axes. OK stores the load; with "Delete beam load" ticked it takes the selected load away. When Di and Dj are both 0, OK changes nothing. While the distributed loads window is open the editor works on that window\'s loads.', '"Copy to beams" appends the shown load to the clicked beam and to every listed beam, for example "3,4,7-10,2". "Remove from beams" takes every distributed load of the listed beams away, except those of the clicked beam.'],
 'Invoer VERDEELDE belasting',
 ['Klikken op een staaf in de plot van staafbelastingen opent dit venster wanneer de grafische invoer van verdeelde belastingen aan staat. Elk tabblad toont een verdeelde belasting van de staaf in het basisbelastinggeval van de plot; het tabblad Toevoegen voert een nieuwe in. Di en Dj zijn de waarden bij knoop I en knoop J, de hoek geeft de richting, in de lokale assen van de staaf of, met "GLOBALE assen" aangevinkt, in de globale assen. OK slaat de belasting op; met "Staafbelasting verwijderen" aangevinkt verdwijnt de gekozen belasting. Zijn Di en Dj beide 0, dan verandert OK niets. Is het venster met verdeelde belastingen open, dan werkt de editor op de belastingen van dat venster.', '"Kopiëren naar staven" voegt de getoonde belasting toe aan de aangeklikte staaf en aan elke genoemde staaf, bijvoorbeeld "3,4,7-10,2". "Verwijderen van staven" haalt alle verdeelde belastingen van de genoemde staven weg, behalve die van de aangeklikte staaf.']),
"block_load_editor.html": (
 'Input BLOCK load',
 ['A block load acts on the part of the beam from Xi to Xj, both measured from node I, with the value Bi at Xi and Bj at Xj. Xi and Xj must lie on the beam (0 <= X < length) and Xj may not lie before Xi; each fault is reported and nothing is stored, the window stays open to correct the values. When Bi and Bj are both 0, OK changes nothing. The tabs, "Delete beam load" and "GLOBAL axes" work as for distributed loads.'],
 'Invoer BLOKbelasting',
 ['Een blokbelasting werkt op het deel van de staaf van Xi tot Xj, beide gemeten vanaf knoop I, met de waarde Bi bij Xi en Bj bij Xj. Xi en Xj moeten op de staaf liggen (0 <= X < lengte) en Xj mag niet voor Xi liggen; elke fout wordt gemeld en er wordt niets opgeslagen, het venster blijft open om de waarden te verbeteren. Zijn Bi en Bj beide 0, dan verandert OK niets. De tabbladen, "Staafbelasting verwijderen" en "GLOBALE assen" werken als bij verdeelde belastingen.']),
"triangular_load_editor.html": (
 'Input TRIANGULAR load',
 ['A triangular load rises from 0 at both beam ends to its top value Fp at the distance Xp from node I. Xp must lie on the beam (0 <= Xp < length), else the window reports it and stays open. When Fp is 0, OK changes nothing. The tabs, "Delete beam load" and "GLOBAL axes" work as for distributed loads.'],
 'Invoer DRIEHOEKSbelasting',
 ['Een driehoeksbelasting loopt op van 0 aan beide staafeinden tot haar topwaarde Fp op de afstand Xp vanaf knoop I. Xp moet op de staaf liggen (0 <= Xp < lengte), anders meldt het venster dat en blijft het open. Is Fp 0, dan verandert OK niets. De tabbladen, "Staafbelasting verwijderen" en "GLOBALE assen" werken als bij verdeelde belastingen.']),
"point_load_editor.html": (
 'Input POINT load',
 ['A point load is a force Fp at the distance Xp from node I under the given angle. Xp must lie on the beam (0 <= Xp < length); Xp = 0 puts the force at node I. When Fp is 0, OK changes nothing. Added and changed loads can be taken back with Undo in the load plot. The tabs, "Delete beam load" and "GLOBAL axes" work as for distributed loads.'],
 'Invoer PUNTlast',
 ['Een puntlast is een kracht Fp op de afstand Xp vanaf knoop I onder de gegeven hoek. Xp moet op de staaf liggen (0 <= Xp < lengte); Xp = 0 plaatst de kracht in knoop I. Is Fp 0, dan verandert OK niets. Toegevoegde en gewijzigde lasten kunnen in de belastingplot met Ongedaan maken worden teruggedraaid. De tabbladen, "Staafbelasting verwijderen" en "GLOBALE assen" werken als bij verdeelde belastingen.']),
"load_plot_options_2d.html": (
 'Options for plotting',
 ['This window sets how the 2D load and result plots are drawn: node and beam numbers, the values along the plots and their scientific format, one scale for the loads of all load cases, "Whole screen", hatching and rainbow colours of the beam forces. Hatching and rainbow colours apply to the beam forces only; the same scale applies to the load plots and the support reactions.', '"Apply" takes the boxes into the plots, stores them for the next session, shows the whole frame again and redraws the plot. Opened from the output text window, "Apply" also closes the window, and the direction of printing and the choice of colours or grey shades for the pictures are offered there.', 'Some boxes act at once: the scientific format, the vector format of the clipboard copy, smoothed lines and "Fixed font size". "Font type" chooses the font and size of the plot texts and fixes the size; cancelling the font choice lets the size follow the window again. Each time the window becomes active it shows the stored options again, so apply changes before turning to another window.'],
 'Opties voor het plotten',
 ['Dit venster bepaalt hoe de 2D-plots van belastingen en resultaten getekend worden: knoop- en staafnummers, de waarden langs de plots en hun wetenschappelijke notatie, één schaal voor de belastingen van alle belastinggevallen, "Beeldvullend", arcering en regenboogkleuren van de krachtsverdeling. Arcering en regenboogkleuren gelden alleen voor de krachtsverdeling; de gelijke schaal geldt voor de belastingplots en de oplegreacties.', '"Toepassen" neemt de keuzes over in de plots, bewaart ze voor een volgende sessie, toont het hele raamwerk weer en tekent de plot opnieuw. Geopend vanuit het uitvoervenster sluit "Toepassen" het venster ook, en daar worden de afdrukrichting en de keuze tussen kleuren en grijstinten voor de afbeeldingen aangeboden.', 'Enkele keuzes werken direct: de wetenschappelijke notatie, het vectorformaat van de kopie naar het klembord, vloeiende lijnen en "Vaste lettergrootte". Met "Lettertype" kiest u lettertype en -grootte van de teksten in de plot; de grootte ligt dan vast. Wie de keuze van het lettertype annuleert, laat de grootte weer met het venster meegaan. Telkens wanneer het venster actief wordt, toont het weer de bewaarde opties; pas wijzigingen dus toe voordat u naar een ander venster gaat.']),
}

CONTENTS = {
 "en": ("Help contents", "Choose a subject:"),
 "nl": ("Inhoud van de help", "Kies een onderwerp:"),
}

def page(lang, title, paras, back):
    # A paragraph is a text, or (anchor, heading, text) for a section that
    # the program opens at its anchor.
    body = "".join(f"<p>{html.escape(p, quote=False)}</p>\n" if isinstance(p, str) else
                   f"<h3><a name=\"{p[0]}\"></a>{html.escape(p[1])}</h3>\n<p>{html.escape(p[2], quote=False)}</p>\n"
                   for p in paras)
    return (f"<html><head><meta charset=\"utf-8\"><title>{html.escape(title)}</title></head><body>\n"
            f"<h2>{html.escape(title)}</h2>\n{body}<p><a href=\"index.html\">{back}</a></p>\n</body></html>\n")

for lang in ("en", "nl"):
    os.makedirs(os.path.join(HERE, lang), exist_ok=True)
    back = "Contents" if lang == "en" else "Inhoud"
    items = []
    for name, (et, ep, nt, np_) in PAGES.items():
        title, paras = (et, ep) if lang == "en" else (nt, np_)
        with open(os.path.join(HERE, lang, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(page(lang, title, paras, back))
        items.append(f"<li><a href=\"{name}\">{html.escape(title)}</a></li>")
    ct, intro = CONTENTS[lang]
    with open(os.path.join(HERE, lang, "index.html"), "w", encoding="utf-8", newline="\n") as f:
        f.write(f"<html><head><meta charset=\"utf-8\"><title>{ct}</title></head><body>\n<h2>{ct}</h2>\n"
                f"<p>{intro}</p>\n<ul>\n" + "\n".join(items) + "\n</ul>\n</body></html>\n")
