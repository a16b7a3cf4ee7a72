<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>orvalen::EventsWindow</name>
    <message numerus="yes">
        <source>%n events, %1</source>
        <translation>
            <numerusform>%n event, %1</numerusform>
            <numerusform>%n events, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvalen::MainWindow</name>
    <message numerus="yes">
        <source>The command leaves out the %n bodies pasted in: pasted lines have no file for --bodies to read. Save them in a file and load it to have them in the command.</source>
        <translation>
            <numerusform>The command leaves out the %n body pasted in: pasted lines have no file for --bodies to read. Save it in a file and load that to have it in the command.</numerusform>
            <numerusform>The command leaves out the %n bodies pasted in: pasted lines have no file for --bodies to read. Save them in a file and load it to have them in the command.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvalen::SmallBodiesWindow</name>
    <message numerus="yes">
        <source>%n loaded; ticked, their points are drawn in the scene</source>
        <translation>
            <numerusform>%n loaded; ticked, its point is drawn in the scene</numerusform>
            <numerusform>%n loaded; ticked, their points are drawn in the scene</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n loaded</source>
        <translation>
            <numerusform>%1: %n loaded</numerusform>
            <numerusform>%1: %n loaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bodies loaded from %1</source>
        <translation>
            <numerusform>%n body loaded from %1</numerusform>
            <numerusform>%n bodies loaded from %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be read</source>
        <translation>
            <numerusform>%n line could not be read</numerusform>
            <numerusform>%n lines could not be read</numerusform>
        </translation>
    </message>
</context>
</TS>
