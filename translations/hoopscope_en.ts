<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>StatisticsReport</name>
    <message>
        <source>There is no folder for your files.</source>
        <translation>There is no folder for your files.</translation>
    </message>
</context>
<context>
    <name>hoop</name>
    <message>
        <source>line %1: the %2 value &quot;%3&quot; is not a whole number</source>
        <translation>line %1: the %2 value &quot;%3&quot; is not a whole number</translation>
    </message>
    <message>
        <source>red</source>
        <translation>red</translation>
    </message>
    <message>
        <source>green</source>
        <translation>green</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>cannot list %1: %2</source>
        <translation>cannot list %1: %2</translation>
    </message>
    <message>
        <source>damaged preview picture: %1</source>
        <translation>damaged preview picture: %1</translation>
    </message>
    <message>
        <source>the stream is too short</source>
        <translation>the stream is too short</translation>
    </message>
    <message>
        <source>its declared size is 0</source>
        <translation>its declared size is 0</translation>
    </message>
    <message>
        <source>preview picture declares %1 bytes; the limit is %2</source>
        <translation>preview picture declares %1 bytes; the limit is %2</translation>
    </message>
    <message>
        <source>cannot start zlib</source>
        <translation>cannot start zlib</translation>
    </message>
    <message>
        <source>the compressed data is not valid</source>
        <translation>the compressed data is not valid</translation>
    </message>
    <message>
        <source>it is longer than its declared %1 bytes</source>
        <translation>it is longer than its declared %1 bytes</translation>
    </message>
    <message>
        <source>it ends after %1 of its declared %2 bytes</source>
        <translation>it ends after %1 of its declared %2 bytes</translation>
    </message>
    <message>
        <source>the compressed data ends early</source>
        <translation>the compressed data ends early</translation>
    </message>
    <message>
        <source>preview picture: %1</source>
        <translation>preview picture: %1</translation>
    </message>
    <message>
        <source>cannot load %1 to read compound files: %2</source>
        <translation>cannot load %1 to read compound files: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>%1 lacks a function this program needs</source>
        <translation>%1 lacks a function this program needs</translation>
    </message>
    <message>
        <source>not a colour-sequence file</source>
        <translation>not a colour-sequence file</translation>
    </message>
    <message>
        <source>the colour-sequence file declares %1 colours but holds only %2</source>
        <translation>the colour-sequence file declares %1 colours but holds only %2</translation>
    </message>
    <message>
        <source>no colour-sequence file</source>
        <translation>no colour-sequence file</translation>
    </message>
    <message>
        <source>not a compound (OLE) file</source>
        <translation>not a compound (OLE) file</translation>
    </message>
    <message>
        <source>cannot read the folder: %1</source>
        <translation>cannot read the folder: %1</translation>
    </message>
    <message>
        <source>not a BMP file</source>
        <translation>not a BMP file</translation>
    </message>
    <message>
        <source>unsupported header of %1 bytes</source>
        <translation>unsupported header of %1 bytes</translation>
    </message>
    <message>
        <source>its header ends early</source>
        <translation>its header ends early</translation>
    </message>
    <message>
        <source>no valid size</source>
        <translation>no valid size</translation>
    </message>
    <message>
        <source>too large (%1 x %2 pixels)</source>
        <translation>too large (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>unsupported kind (%1 bits per pixel, compression %2)</source>
        <translation>unsupported kind (%1 bits per pixel, compression %2)</translation>
    </message>
    <message>
        <source>its colour masks are missing</source>
        <translation>its colour masks are missing</translation>
    </message>
    <message>
        <source>its colour masks end early</source>
        <translation>its colour masks end early</translation>
    </message>
    <message>
        <source>its palette ends early</source>
        <translation>its palette ends early</translation>
    </message>
    <message>
        <source>its pixel data ends early</source>
        <translation>its pixel data ends early</translation>
    </message>
    <message>
        <source>cannot encode the picture for %1</source>
        <translation>cannot encode the picture for %1</translation>
    </message>
    <message>
        <source>the design has no colour blocks</source>
        <translation>the design has no colour blocks</translation>
    </message>
    <message>
        <source>the Embird colour file holds %1 colours; the design has %2</source>
        <translation>the Embird colour file holds %1 colours; the design has %2</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>cannot open the file: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>file is too large (%1 bytes; the limit is %2)</source>
        <translation>file is too large (%1 bytes; the limit is %2)</translation>
    </message>
    <message>
        <source>a colour-sequence file holds at most 65535 colours; this design has %1</source>
        <translation>a colour-sequence file holds at most 65535 colours; this design has %1</translation>
    </message>
    <message>
        <source>%1: the picture is too large (%2 x %3 pixels)</source>
        <translation>%1: the picture is too large (%2 x %3 pixels)</translation>
    </message>
    <message>
        <source>%1: not a picture that can be read (%2)</source>
        <translation>%1: not a picture that can be read (%2)</translation>
    </message>
    <message>
        <source>there is no picture for the logo</source>
        <translation>there is no picture for the logo</translation>
    </message>
    <message>
        <source>the paper size cannot be used</source>
        <translation>the paper size cannot be used</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>the PDF could not be started</translation>
    </message>
    <message>
        <source>the PDF could not be finished</source>
        <translation>the PDF could not be finished</translation>
    </message>
    <message>
        <source>the printer %1 could not be started</source>
        <translation>the printer %1 could not be started</translation>
    </message>
    <message>
        <source>the printer %1 reported an error</source>
        <translation>the printer %1 reported an error</translation>
    </message>
    <message>
        <source>there is no picture to save</source>
        <translation>there is no picture to save</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>cannot make the folder %1: %2</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>cannot start %1: %2</translation>
    </message>
    <message>
        <source>no such program</source>
        <translation>no such program</translation>
    </message>
    <message>
        <source>cannot take the single-instance lock %1; running on its own</source>
        <translation>cannot take the single-instance lock %1; running on its own</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>cannot listen on %1: %2</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>the running viewer did not answer in time</source>
        <translation>the running viewer did not answer in time</translation>
    </message>
    <message>
        <source>another viewer is starting or not answering; try again in a moment</source>
        <translation>another viewer is starting or not answering; try again in a moment</translation>
    </message>
    <message>
        <source>%1 Settings are neither read nor saved.</source>
        <translation>%1 Settings are neither read nor saved.</translation>
    </message>
    <message>
        <source>no design is open</source>
        <translation>no design is open</translation>
    </message>
    <message>
        <source>file is too short to hold a design (%1 bytes; at least 523 are needed)</source>
        <translation>file is too short to hold a design (%1 bytes; at least 523 are needed)</translation>
    </message>
    <message>
        <source>file is too large for a design</source>
        <translation>file is too large for a design</translation>
    </message>
    <message>
        <source>it did not finish in time and was stopped</source>
        <translation>it did not finish in time and was stopped</translation>
    </message>
    <message>
        <source>it was ended by signal %1</source>
        <translation>it was ended by signal %1</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>exit status %1</translation>
    </message>
    <message>
        <source>exit status %1 (%2)</source>
        <translation>exit status %1 (%2)</translation>
    </message>
    <message>
        <source>not an embroidery design of a known format</source>
        <translation>not an embroidery design of a known format</translation>
    </message>
    <message>
        <source>file is too short to hold a design</source>
        <translation>file is too short to hold a design</translation>
    </message>
    <message>
        <source>file is too short to hold a JEF design</source>
        <translation>file is too short to hold a JEF design</translation>
    </message>
    <message>
        <source>the JEF header points outside the file</source>
        <translation>the JEF header points outside the file</translation>
    </message>
    <message>
        <source>the JEF colour count runs past its colour list</source>
        <translation>the JEF colour count runs past its colour list</translation>
    </message>
    <message>
        <source>file is too short to hold a JPX design</source>
        <translation>file is too short to hold a JPX design</translation>
    </message>
    <message>
        <source>the JPX header points outside the file</source>
        <translation>the JPX header points outside the file</translation>
    </message>
    <message>
        <source>file is too short to hold a PEC design</source>
        <translation>file is too short to hold a PEC design</translation>
    </message>
    <message>
        <source>not a PEC file</source>
        <translation>not a PEC file</translation>
    </message>
    <message>
        <source>the PEC header runs past the end of the file</source>
        <translation>the PEC header runs past the end of the file</translation>
    </message>
    <message>
        <source>the PES header runs into its PEC section</source>
        <translation>the PES header runs into its PEC section</translation>
    </message>
    <message>
        <source>the PES thread count runs past the PES header</source>
        <translation>the PES thread count runs past the PES header</translation>
    </message>
    <message>
        <source>file is too short to hold a PES design</source>
        <translation>file is too short to hold a PES design</translation>
    </message>
    <message>
        <source>not a PES file</source>
        <translation>not a PES file</translation>
    </message>
    <message>
        <source>the PES header points outside the file</source>
        <translation>the PES header points outside the file</translation>
    </message>
    <message>
        <source>file is too short to hold a SEW design</source>
        <translation>file is too short to hold a SEW design</translation>
    </message>
    <message>
        <source>the SEW colour count runs past its colour list</source>
        <translation>the SEW colour count runs past its colour list</translation>
    </message>
    <message>
        <source>file is too short to hold an XXX design</source>
        <translation>file is too short to hold an XXX design</translation>
    </message>
    <message>
        <source>the XXX colour count runs past the end of the file</source>
        <translation>the XXX colour count runs past the end of the file</translation>
    </message>
    <message>
        <source>the file is too short to be a %1 file</source>
        <translation>the file is too short to be a %1 file</translation>
    </message>
    <message>
        <source>the %1 file holds a record of an unknown kind at byte %2</source>
        <translation>the %1 file holds a record of an unknown kind at byte %2</translation>
    </message>
    <message>
        <source>the %1 file&apos;s header points outside the file</source>
        <translation>the %1 file&apos;s header points outside the file</translation>
    </message>
    <message>
        <source>the %1 file ends before the data its header describes</source>
        <translation>the %1 file ends before the data its header describes</translation>
    </message>
    <message>
        <source>the %1 file is too short to hold a design</source>
        <translation>the %1 file is too short to hold a design</translation>
    </message>
    <message>
        <source>the %1 header counts more stitches than the file can hold</source>
        <translation>the %1 header counts more stitches than the file can hold</translation>
    </message>
    <message>
        <source>the %1 header points past the end of the file</source>
        <translation>the %1 header points past the end of the file</translation>
    </message>
    <message>
        <source>the %1 stitch data is damaged</source>
        <translation>the %1 stitch data is damaged</translation>
    </message>
    <message>
        <source>not a %1 file</source>
        <translation>not a %1 file</translation>
    </message>
    <message>
        <source>the %1 file&apos;s sections are not in a known layout</source>
        <translation>the %1 file&apos;s sections are not in a known layout</translation>
    </message>
    <message>
        <source>file is too short to hold a BRO design</source>
        <translation>file is too short to hold a BRO design</translation>
    </message>
    <message>
        <source>file is too short to hold a CSD design</source>
        <translation>file is too short to hold a CSD design</translation>
    </message>
    <message>
        <source>file is too short to hold an EMD design</source>
        <translation>file is too short to hold an EMD design</translation>
    </message>
    <message>
        <source>file is too short to hold an INB design</source>
        <translation>file is too short to hold an INB design</translation>
    </message>
    <message>
        <source>file is too short to hold a MAX design</source>
        <translation>file is too short to hold a MAX design</translation>
    </message>
    <message>
        <source>the MAX stitch count runs past the end of the file</source>
        <translation>the MAX stitch count runs past the end of the file</translation>
    </message>
    <message>
        <source>file is too short to hold a NEW design</source>
        <translation>file is too short to hold a NEW design</translation>
    </message>
    <message>
        <source>the PEC stitch list starts past the end of the file</source>
        <translation>the PEC stitch list starts past the end of the file</translation>
    </message>
    <message>
        <source>file is too short to hold a PHB design</source>
        <translation>file is too short to hold a PHB design</translation>
    </message>
    <message>
        <source>the PHB colour count runs past the end of the file</source>
        <translation>the PHB colour count runs past the end of the file</translation>
    </message>
    <message>
        <source>the PHB header points outside the file</source>
        <translation>the PHB header points outside the file</translation>
    </message>
    <message>
        <source>file is too short to hold a PHC design</source>
        <translation>file is too short to hold a PHC design</translation>
    </message>
    <message>
        <source>the PHC colour count runs past the end of the file</source>
        <translation>the PHC colour count runs past the end of the file</translation>
    </message>
    <message>
        <source>the PHC header points outside the file</source>
        <translation>the PHC header points outside the file</translation>
    </message>
    <message>
        <source>file is too short to hold an SPX design</source>
        <translation>file is too short to hold an SPX design</translation>
    </message>
    <message>
        <source>an Ogg audio file (Speex), not a Pfaff SPX design</source>
        <translation>an Ogg audio file (Speex), not a Pfaff SPX design</translation>
    </message>
    <message>
        <source>file is too short to hold an STC design</source>
        <translation>file is too short to hold an STC design</translation>
    </message>
    <message>
        <source>usage: hoopscope-properties FILE...</source>
        <translation>usage: hoopscope-properties FILE...</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>a NUL byte: this is not a text file</source>
        <translation>a NUL byte: this is not a text file</translation>
    </message>
    <message>
        <source>bytes that are not %1 text</source>
        <translation>bytes that are not %1 text</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>the line is longer than %1 bytes</translation>
    </message>
    <message>
        <source>field %1 is longer than %2 bytes</source>
        <translation>field %1 is longer than %2 bytes</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder everyone may write to; it is not followed</source>
        <translation>%1 is a link that another user put in a folder everyone may write to; it is not followed</translation>
    </message>
    <message>
        <source>the company logo is left out of the sheet: %1</source>
        <translation>the company logo is left out of the sheet: %1</translation>
    </message>
</context>
<context>
    <name>hoop::AboutWindow</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> (running on Qt %1)</source>
        <translation> (running on Qt %1)</translation>
    </message>
    <message>
        <source>编译环境：%1, %2, %3 (%4)</source>
        <translation>Built with: %1, %2, %3 (%4)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Hoopscope is written for embroidery shops and digitisers who want to look through their designs quickly: browse a folder, see a design as it will sew, give it real thread colours and price the work. Suggestions and bug reports are welcome on the home page. The program is free of charge; please pass it on only as it is, unaltered.</source>
        <translation>Hoopscope is written for embroidery shops and digitisers who want to look through their designs quickly: browse a folder, see a design as it will sew, give it real thread colours and price the work. Suggestions and bug reports are welcome on the home page. The program is free of charge; please pass it on only as it is, unaltered.</translation>
    </message>
    <message>
        <source>当前版本：V%1;</source>
        <translation>Version: V%1;</translation>
    </message>
    <message>
        <source>更新新日期：%1;</source>
        <translation>Updated: %1;</translation>
    </message>
    <message>
        <source>作者：the Hoopscope developers</source>
        <translation>Author: the Hoopscope developers</translation>
    </message>
    <message>
        <source>致谢：Qt, Mesa, libjpeg-turbo, zlib and libgsf; the sample design comes from the Embroidermodder project.</source>
        <translation>Thanks to: Qt, Mesa, libjpeg-turbo, zlib and libgsf; the sample design comes from the Embroidermodder project.</translation>
    </message>
    <message>
        <source>建议和问题：please write to us through the home page.</source>
        <translation>Suggestions and problems: please write to us through the home page.</translation>
    </message>
    <message>
        <source>No web browser could open the home page %1.</source>
        <translation>No web browser could open the home page %1.</translation>
    </message>
</context>
<context>
    <name>hoop::AppPaths</name>
    <message>
        <source>There is no home folder to keep the settings in (HOME is not set and the user has no home in the password database).</source>
        <translation>There is no home folder to keep the settings in (HOME is not set and the user has no home in the password database).</translation>
    </message>
    <message>
        <source>There is no home folder for the viewer&apos;s private runtime folder.</source>
        <translation>There is no home folder for the viewer&apos;s private runtime folder.</translation>
    </message>
</context>
<context>
    <name>hoop::ChartBox</name>
    <message>
        <source>Thread chart</source>
        <translation>Thread chart</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>色号</source>
        <translation>Thread no.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>找色号：</source>
        <translation>Find thread no.:</translation>
    </message>
    <message>
        <source>The thread chart %1 could not be read: %2</source>
        <translation>The thread chart %1 could not be read: %2</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>hoop::ColourPanel</name>
    <message>
        <source>A colour-sequence file holds at most %1 colours; this design has %2.</source>
        <translation>A colour-sequence file holds at most %1 colours; this design has %2.</translation>
    </message>
    <message>
        <source>文件对应的色序文件已存在，是否替换？</source>
        <translation>A colour-sequence file for this design already exists. Replace it?</translation>
    </message>
    <message>
        <source>The colour sequence could not be saved: %1</source>
        <translation>The colour sequence could not be saved: %1</translation>
    </message>
    <message>
        <source>色序文件已经保存在DST文档同一文件夹下，重新载入DST档便可</source>
        <translation>The colour sequence was saved in the folder of the DST file; open the DST file again to see it.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>载入edr色序</source>
        <translation>Load EDR colours</translation>
    </message>
    <message>
        <source>Embird色序文件(.edr) (*.edr)</source>
        <translation>Embird colour files (.edr) (*.edr)</translation>
    </message>
    <message>
        <source>%1 was not applied: %2</source>
        <translation>%1 was not applied: %2</translation>
    </message>
    <message numerus="yes">
        <source>Applied the %n colour(s) of %1; save the colour sequence to keep them.</source>
        <translation>
            <numerusform>Applied the colour of %1; save the colour sequence to keep it.</numerusform>
            <numerusform>Applied the %n colours of %1; save the colour sequence to keep them.</numerusform>
        </translation>
    </message>
    <message>
        <source>线色</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>换色</source>
        <translation>Colour changes</translation>
    </message>
    <message>
        <source>取色时隐藏</source>
        <translation>Hide while picking</translation>
    </message>
    <message>
        <source>保存hsq色序</source>
        <translation>Save HSQ colours</translation>
    </message>
    <message>
        <source>The colour to match; double-click to put it into the palette</source>
        <translation>The colour to match; double-click to put it into the palette</translation>
    </message>
    <message>
        <source>The view&apos;s background; double-click to choose it</source>
        <translation>The view&apos;s background; double-click to choose it</translation>
    </message>
    <message>
        <source>Pick a colour anywhere on the screen</source>
        <translation>Pick a colour anywhere on the screen</translation>
    </message>
    <message>
        <source>Hide this window while picking</source>
        <translation>Hide this window while picking</translation>
    </message>
    <message>
        <source>配对</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>List the chart&apos;s threads closest to colour 1 first</source>
        <translation>List the chart&apos;s threads closest to colour 1 first</translation>
    </message>
    <message>
        <source>屏幕取色：</source>
        <translation>Screen colour:</translation>
    </message>
    <message>
        <source>Select a colour section in the list on the right, then double-click the palette entry to give it.</source>
        <translation>Select a colour section in the list on the right, then double-click the palette entry to give it.</translation>
    </message>
    <message>
        <source>Palette colour %1</source>
        <translation>Palette colour %1</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
</context>
<context>
    <name>hoop::ColourSwatch</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Red %1, green %2, blue %3</translation>
    </message>
</context>
<context>
    <name>hoop::CommandBar</name>
    <message>
        <source>打开版带文件</source>
        <translation>Open design file</translation>
    </message>
    <message>
        <source>保存高清仿真图</source>
        <translation>Save HD simulation picture</translation>
    </message>
    <message>
        <source>上一文件(←)</source>
        <translation>Previous file (←)</translation>
    </message>
    <message>
        <source>下一文件(→)</source>
        <translation>Next file (→)</translation>
    </message>
    <message>
        <source>浏览器</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>放大(+)</source>
        <translation>Zoom in (+)</translation>
    </message>
    <message>
        <source>缩小(-)</source>
        <translation>Zoom out (-)</translation>
    </message>
    <message>
        <source>实际大小(1)</source>
        <translation>Actual size (1)</translation>
    </message>
    <message>
        <source>满屏显示(0)</source>
        <translation>Fit to window (0)</translation>
    </message>
    <message>
        <source>测量(M)</source>
        <translation>Measure (M)</translation>
    </message>
    <message>
        <source>仿真(T)</source>
        <translation>Simulation (T)</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>针迹点(.)</source>
        <translation>Needle points (.)</translation>
    </message>
    <message>
        <source>机器功能</source>
        <translation>Machine codes</translation>
    </message>
    <message>
        <source>慢速显示(shift+R)</source>
        <translation>Slow display (Shift+R)</translation>
    </message>
    <message>
        <source>home</source>
        <translation>First colour (Home)</translation>
    </message>
    <message>
        <source>pageup</source>
        <translation>Previous colour (PgUp)</translation>
    </message>
    <message>
        <source>pagedown</source>
        <translation>Next colour (PgDn)</translation>
    </message>
    <message>
        <source>end</source>
        <translation>Last colour (End)</translation>
    </message>
    <message>
        <source>布底</source>
        <translation>Fabric</translation>
    </message>
    <message>
        <source>色序</source>
        <translation>Colour sequence</translation>
    </message>
    <message>
        <source>屏幕截图</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>编辑版带</source>
        <translation>Edit design</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>主页</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>hoop::CompanyDialog</name>
    <message>
        <source>Pictures (%1)</source>
        <translation>Pictures (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>设置公司信息</source>
        <translation>Company information</translation>
    </message>
    <message>
        <source>50x50像素，自己裁一下</source>
        <translation>50 x 50 pixels; crop the picture to fit</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>公司名称：</source>
        <translation>Company name:</translation>
    </message>
    <message>
        <source>网址：</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Email：</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>联系电话：</source>
        <translation>Telephone:</translation>
    </message>
    <message>
        <source>公司图标：</source>
        <translation>Company logo:</translation>
    </message>
    <message>
        <source>The company information could not be saved: %1</source>
        <translation>The company information could not be saved: %1</translation>
    </message>
    <message>
        <source>The logo was not changed: %1</source>
        <translation>The logo was not changed: %1</translation>
    </message>
    <message>
        <source>the settings folder cannot be made</source>
        <translation>the settings folder cannot be made</translation>
    </message>
</context>
<context>
    <name>hoop::ConfigReader</name>
    <message>
        <source>%1 is not a valid %2 (key %3 in section [%4] of %5)</source>
        <translation>%1 is not a valid %2 (key %3 in section [%4] of %5)</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>colour</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>flag</translation>
    </message>
    <message>
        <source>number</source>
        <translation>number</translation>
    </message>
</context>
<context>
    <name>hoop::CriteriaPanel</name>
    <message>
        <source>查询条件</source>
        <translation>Search criteria</translation>
    </message>
    <message>
        <source>EMB文件</source>
        <translation>EMB files</translation>
    </message>
    <message>
        <source>DST文件</source>
        <translation>DST files</translation>
    </message>
    <message>
        <source>是否有亮片</source>
        <translation>Has sequins</translation>
    </message>
    <message>
        <source>文件名：</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>针数：界于</source>
        <translation>Stitches: between</translation>
    </message>
    <message>
        <source>颜色：界于</source>
        <translation>Colours: between</translation>
    </message>
    <message>
        <source>宽    ：界于</source>
        <translation>Width: between</translation>
    </message>
    <message>
        <source>高    ：界于</source>
        <translation>Height: between</translation>
    </message>
    <message>
        <source>至</source>
        <translation>and</translation>
    </message>
    <message>
        <source>之间</source>
        <translation>(inclusive)</translation>
    </message>
    <message>
        <source>创建日期：界于</source>
        <translation>Created: between</translation>
    </message>
    <message>
        <source>修改日期：界于</source>
        <translation>Modified: between</translation>
    </message>
    <message>
        <source>关键字：</source>
        <translation>Keywords:</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Comments:</translation>
    </message>
    <message>
        <source>注：关键字和备注只限emb格式</source>
        <translation>Note: keywords and comments are searched in EMB files only</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>其他格式</source>
        <translation>Other formats</translation>
    </message>
    <message>
        <source>PES、JEF、EXP、VP3 等其他绣花格式</source>
        <translation>PES, JEF, EXP, VP3 and the other embroidery formats</translation>
    </message>
    <message>
        <source>%1：%2是空的，请输入数值。</source>
        <translation>%1: the %2 box is empty; enter a number.</translation>
    </message>
    <message>
        <source>%1：%2“%3”不是有效的数值。</source>
        <translation>%1: the %2 “%3” is not a valid number.</translation>
    </message>
    <message>
        <source>针数</source>
        <translation>Stitches</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>lower bound</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>upper bound</translation>
    </message>
</context>
<context>
    <name>hoop::DesignBrowser</name>
    <message>
        <source>  文件目录：</source>
        <translation>  Folder:</translation>
    </message>
    <message>
        <source>定位文件</source>
        <translation>Go to file</translation>
    </message>
    <message>
        <source>针数统计</source>
        <translation>Stitch statistics</translation>
    </message>
    <message>
        <source>大图标</source>
        <translation>Large icons</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>List</translation>
    </message>
    <message>
        <source>版带查找</source>
        <translation>Find designs</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>Designs:</translation>
    </message>
    <message>
        <source>总针数：</source>
        <translation>Total stitches:</translation>
    </message>
    <message>
        <source>花样名：</source>
        <translation>Design name:</translation>
    </message>
    <message>
        <source>针数：</source>
        <translation>Stitches:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Colours:</translation>
    </message>
    <message>
        <source>珠片数：</source>
        <translation>Sequins:</translation>
    </message>
    <message>
        <source>尺寸(mm)：</source>
        <translation>Size (mm):</translation>
    </message>
    <message>
        <source>尺寸(inch)：</source>
        <translation>Size (inch):</translation>
    </message>
    <message>
        <source>文件目录: </source>
        <translation>Folder: </translation>
    </message>
</context>
<context>
    <name>hoop::DesignListModel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Design Name</source>
        <translation>Design Name</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Stitches</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Size(inch)</source>
        <translation>Size(inch)</translation>
    </message>
    <message>
        <source>Size(mm)</source>
        <translation>Size(mm)</translation>
    </message>
    <message>
        <source>Sequins</source>
        <translation>Sequins</translation>
    </message>
</context>
<context>
    <name>hoop::DesktopOpener</name>
    <message>
        <source>系统中没有可以打开 %1 的程序。</source>
        <translation>No program on this system can open %1.</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Show in folder</translation>
    </message>
    <message>
        <source>没有可以显示文件夹的文件管理器。文件在：
%1</source>
        <translation>There is no file manager to show the folder. The file is in:
%1</translation>
    </message>
</context>
<context>
    <name>hoop::DetailsPanel</name>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>针数</source>
        <translation>Stitches</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>珠片</source>
        <translation>Sequins</translation>
    </message>
    <message>
        <source>注：双击右边列表即可以打开编辑</source>
        <translation>Note: double-click a file in the list on the right to open it</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>色序文件有误（%1），预览使用默认颜色。</source>
        <translation>The colour-sequence file is damaged (%1); the preview uses the default colours.</translation>
    </message>
</context>
<context>
    <name>hoop::DialogSettings</name>
    <message>
        <source>There is no fabric called %1 in the Fabrics folder.</source>
        <translation>There is no fabric called %1 in the Fabrics folder.</translation>
    </message>
    <message>
        <source>(config.ini, key %1 in section [%2])</source>
        <translation>(config.ini, key %1 in section [%2])</translation>
    </message>
    <message>
        <source>亮片外径</source>
        <translation>Sequin outer diameter</translation>
    </message>
    <message>
        <source>亮片内径</source>
        <translation>Sequin inner diameter</translation>
    </message>
    <message>
        <source>%1 must be a number of millimetres above 0 and at most %2; %3 is not.</source>
        <translation>%1 must be a number of millimetres above 0 and at most %2; %3 is not.</translation>
    </message>
    <message>
        <source>%1 (%2 mm) must be smaller than %3 (%4 mm): the hole is inside the sequin.</source>
        <translation>%1 (%2 mm) must be smaller than %3 (%4 mm): the hole is inside the sequin.</translation>
    </message>
</context>
<context>
    <name>hoop::EditorProgram</name>
    <message>
        <source>No editing program is set.</source>
        <translation>No editing program is set.</translation>
    </message>
    <message>
        <source>There is no program called %1 on the search path (PATH).</source>
        <translation>There is no program called %1 on the search path (PATH).</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 does not exist.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a program.</source>
        <translation>%1 is a folder, not a program.</translation>
    </message>
    <message>
        <source>%1 is not a program: it is not marked executable.</source>
        <translation>%1 is not a program: it is not marked executable.</translation>
    </message>
</context>
<context>
    <name>hoop::FabricChooser</name>
    <message>
        <source>显示布底</source>
        <translation>Show fabric</translation>
    </message>
    <message>
        <source>布底和颜色</source>
        <translation>Fabric and colour</translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only the first %1 fabrics are listed.</source>
        <translation>Only the first %1 fabrics are listed.</translation>
    </message>
    <message>
        <source>These fabrics could not be read and are left out:</source>
        <translation>These fabrics could not be read and are left out:</translation>
    </message>
    <message>
        <source>There is no folder for config.ini. %1</source>
        <translation>There is no folder for config.ini. %1</translation>
    </message>
</context>
<context>
    <name>hoop::FabricColourList</name>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Fabrics</source>
        <translation>Fabrics</translation>
    </message>
</context>
<context>
    <name>hoop::FabricImages</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>hoop::FileBytes</name>
    <message>
        <source>file is too large</source>
        <translation>file is too large</translation>
    </message>
    <message>
        <source>not enough memory to read the file (%1 bytes)</source>
        <translation>not enough memory to read the file (%1 bytes)</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>cannot read the file: %1</translation>
    </message>
    <message>
        <source>the file shrank while it was read (%1 of %2 bytes)</source>
        <translation>the file shrank while it was read (%1 of %2 bytes)</translation>
    </message>
</context>
<context>
    <name>hoop::FinderWindow</name>
    <message>
        <source>版带查找工具</source>
        <translation>Design Finder</translation>
    </message>
    <message>
        <source>版带查找工具 -- [还我钓鱼岛版]</source>
        <translation>Design Finder -- [Return Our Diaoyu Islands Edition]</translation>
    </message>
    <message>
        <source>双击打开</source>
        <translation>Double-click to open</translation>
    </message>
    <message>
        <source>选择要查找的文件夹</source>
        <translation>Choose the folder to search</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hoopscope 出品</source>
        <translation>Made by Hoopscope</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>请选择文件夹</source>
        <translation>Please choose a folder</translation>
    </message>
    <message>
        <source>本软件可以免费使用。
如需定制软件或版带打版服务，欢迎与我们联系：%1</source>
        <translation>This program is free to use.
For custom software or digitising services, please contact us: %1</translation>
    </message>
    <message>
        <source>文件路径不正确，请重新输入。</source>
        <translation>The folder path is not valid; please enter it again.</translation>
    </message>
    <message>
        <source>无法启动 %1 打开 %2。</source>
        <translation>Could not start %1 to open %2.</translation>
    </message>
    <message>
        <source>没有可以打开 %1 的浏览器。</source>
        <translation>There is no web browser that can open %1.</translation>
    </message>
    <message>
        <source>the folder and window size were not saved: %1</source>
        <translation>the folder and window size were not saved: %1</translation>
    </message>
    <message numerus="yes">
        <source>共找到：%n 个结果</source>
        <translation>
            <numerusform>Found: %n result</numerusform>
            <numerusform>Found: %n results</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hoop::InfoBlock</name>
    <message>
        <source>Design Name: </source>
        <translation>Design Name: </translation>
    </message>
    <message>
        <source>Stitchs: </source>
        <translation>Stitchs: </translation>
    </message>
    <message>
        <source>Colors: </source>
        <translation>Colors: </translation>
    </message>
    <message>
        <source>Size(inch): </source>
        <translation>Size(inch): </translation>
    </message>
    <message>
        <source>Size(mm): </source>
        <translation>Size(mm): </translation>
    </message>
    <message>
        <source>Sequins: </source>
        <translation>Sequins: </translation>
    </message>
</context>
<context>
    <name>hoop::InfoOverlay</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Stitches:</source>
        <translation>Stitches:</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Colors:</translation>
    </message>
    <message>
        <source>Sequins:</source>
        <translation>Sequins:</translation>
    </message>
    <message>
        <source>Size(mm):</source>
        <translation>Size(mm):</translation>
    </message>
    <message>
        <source>Size(inch):</source>
        <translation>Size(inch):</translation>
    </message>
    <message>
        <source>scale:</source>
        <translation>scale:</translation>
    </message>
</context>
<context>
    <name>hoop::IniFile</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
</context>
<context>
    <name>hoop::MainWindow</name>
    <message>
        <source>保存高清仿真图</source>
        <translation>Save HD simulation picture</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>JPEG Image File (*.jpg)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Could not save %1: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>图像已经保存在剪贴板里了，找个地方粘贴一下就行</source>
        <translation>The picture is on the clipboard; paste it wherever you need it.</translation>
    </message>
    <message>
        <source>未找到编辑软件，请先设置</source>
        <translation>No editing program was found; please set one in the settings first.</translation>
    </message>
    <message>
        <source>The editor %1 could not be started.</source>
        <translation>The editor %1 could not be started.</translation>
    </message>
    <message>
        <source>The finder %1 could not be started.</source>
        <translation>The finder %1 could not be started.</translation>
    </message>
    <message>
        <source>No file manager could show %1.</source>
        <translation>No file manager could show %1.</translation>
    </message>
    <message>
        <source>No web browser could open the home page %1.</source>
        <translation>No web browser could open the home page %1.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 could not be opened: %2</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>%1: %2; the design is shown in the default colours</source>
        <translation>%1: %2; the design is shown in the default colours</translation>
    </message>
    <message>
        <source>Passed over designs that could not be opened: %1</source>
        <translation>Passed over designs that could not be opened: %1</translation>
    </message>
    <message>
        <source>The report follows when the folder is listed.</source>
        <translation>The report follows when the folder is listed.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no number.</source>
        <translation>&quot;%1&quot; holds no number.</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>The report could not be saved: %1</translation>
    </message>
    <message numerus="yes">
        <source>Report saved: %n design(s), %1 yuan</source>
        <translation>
            <numerusform>Report saved: %n design, %1 yuan</numerusform>
            <numerusform>Report saved: %n designs, %1 yuan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n design(s) could not be read</source>
        <translation>
            <numerusform>; %n design could not be read</numerusform>
            <numerusform>; %n designs could not be read</numerusform>
        </translation>
    </message>
    <message>
        <source>The report was saved as %1 but could not be opened.</source>
        <translation>The report was saved as %1 but could not be opened.</translation>
    </message>
    <message>
        <source>色序</source>
        <translation>Colour sequence</translation>
    </message>
    <message>
        <source>Listing designs: %1 of %2</source>
        <translation>Listing designs: %1 of %2</translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) of this folder could not be read</source>
        <translation>
            <numerusform>%n design of this folder could not be read</numerusform>
            <numerusform>%n designs of this folder could not be read</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Open a design with Ctrl+O, or drop a design file here.</source>
        <translation>Open a design with Ctrl+O, or drop a design file here.</translation>
    </message>
    <message>
        <source>All embroidery designs (%1)</source>
        <translation>All embroidery designs (%1)</translation>
    </message>
</context>
<context>
    <name>hoop::OffscreenContext</name>
    <message>
        <source>the picture size must be positive</source>
        <translation>the picture size must be positive</translation>
    </message>
    <message>
        <source>EGL has no platform displays (eglGetPlatformDisplayEXT)</source>
        <translation>EGL has no platform displays (eglGetPlatformDisplayEXT)</translation>
    </message>
    <message>
        <source>no surfaceless EGL display (Mesa&apos;s EGL is needed)</source>
        <translation>no surfaceless EGL display (Mesa&apos;s EGL is needed)</translation>
    </message>
    <message>
        <source>EGL cannot bind desktop OpenGL</source>
        <translation>EGL cannot bind desktop OpenGL</translation>
    </message>
    <message>
        <source>EGL could not create an OpenGL context</source>
        <translation>EGL could not create an OpenGL context</translation>
    </message>
    <message>
        <source>the offscreen OpenGL context cannot be made current (error %1)</source>
        <translation>the offscreen OpenGL context cannot be made current (error %1)</translation>
    </message>
    <message>
        <source>OpenGL has no framebuffer objects</source>
        <translation>OpenGL has no framebuffer objects</translation>
    </message>
    <message>
        <source>the picture is larger than OpenGL can draw (%1 pixels a side)</source>
        <translation>the picture is larger than OpenGL can draw (%1 pixels a side)</translation>
    </message>
    <message>
        <source>the offscreen framebuffer is incomplete (out of memory?)</source>
        <translation>the offscreen framebuffer is incomplete (out of memory?)</translation>
    </message>
</context>
<context>
    <name>hoop::PatternWriter</name>
    <message>
        <source>the design holds too many stitches</source>
        <translation>the design holds too many stitches</translation>
    </message>
    <message>
        <source>the stitches go beyond any embroidery frame</source>
        <translation>the stitches go beyond any embroidery frame</translation>
    </message>
</context>
<context>
    <name>hoop::PlaybackWindow</name>
    <message>
        <source>走针</source>
        <translation>Sew-out</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>慢</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>快</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>针数：</source>
        <translation>Stitches:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Colours:</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Halt</source>
        <translation>Halt</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>针迹点</source>
        <translation>Needle points</translation>
    </message>
    <message>
        <source>粗线</source>
        <translation>Thick lines</translation>
    </message>
    <message>
        <source>细线</source>
        <translation>Thin lines</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 cannot be played: %2</translation>
    </message>
    <message>
        <source>%1 holds no stitches to play</source>
        <translation>%1 holds no stitches to play</translation>
    </message>
    <message>
        <source>色序：</source>
        <translation>Colour sequence:</translation>
    </message>
    <message>
        <source>Go to stitch</source>
        <translation>Go to stitch</translation>
    </message>
    <message>
        <source>Go to colour</source>
        <translation>Go to colour</translation>
    </message>
    <message>
        <source>到针：</source>
        <translation>Stitch:</translation>
    </message>
    <message>
        <source>到色：</source>
        <translation>Colour:</translation>
    </message>
</context>
<context>
    <name>hoop::PortalColourPicker</name>
    <message>
        <source>there is no desktop session bus to ask the desktop portal</source>
        <translation>there is no desktop session bus to ask the desktop portal</translation>
    </message>
    <message>
        <source>the desktop portal could not pick a colour (%1)</source>
        <translation>the desktop portal could not pick a colour (%1)</translation>
    </message>
    <message>
        <source>the desktop portal answered without a colour</source>
        <translation>the desktop portal answered without a colour</translation>
    </message>
</context>
<context>
    <name>hoop::PrintPage</name>
    <message>
        <source>公司：</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>网址：</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Email：</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>电话：</source>
        <translation>Telephone:</translation>
    </message>
    <message>
        <source>Design:</source>
        <translation>Design:</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Colors:</translation>
    </message>
    <message>
        <source>Stitches:</source>
        <translation>Stitches:</translation>
    </message>
    <message>
        <source>Sequins:</source>
        <translation>Sequins:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Size(mm):</source>
        <translation>Size(mm):</translation>
    </message>
    <message>
        <source>Size(inch):</source>
        <translation>Size(inch):</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Colours:</translation>
    </message>
</context>
<context>
    <name>hoop::PrintWindow</name>
    <message>
        <source>Could not print: %1</source>
        <translation>Could not print: %1</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Could not save %1: %2</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>The options could not be saved: %1</source>
        <translation>The options could not be saved: %1</translation>
    </message>
    <message>
        <source>保存完毕</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>数字中包含非法字符，请重新输入</source>
        <translation>The number contains characters that are not allowed; please enter it again.</translation>
    </message>
    <message>
        <source>修改针数</source>
        <translation>Change stitch count</translation>
    </message>
    <message>
        <source>原针数为：%1 请输入新的针数：</source>
        <translation>The stitch count is %1. Enter the new stitch count:</translation>
    </message>
    <message>
        <source>Hoopscope v3.0--打印系统</source>
        <translation>Hoopscope v3.0--Print</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>花样选项</source>
        <translation>Design options</translation>
    </message>
    <message>
        <source>显示公司信息</source>
        <translation>Show company information</translation>
    </message>
    <message>
        <source>显示花样信息</source>
        <translation>Show design information</translation>
    </message>
    <message>
        <source>显示颜色</source>
        <translation>Show colours</translation>
    </message>
    <message>
        <source>显示外框</source>
        <translation>Show border</translation>
    </message>
    <message>
        <source>仿真效果(不能打印)</source>
        <translation>Simulation (cannot be printed)</translation>
    </message>
    <message>
        <source>起针结束点</source>
        <translation>Start and end points</translation>
    </message>
    <message>
        <source>针迹点</source>
        <translation>Needle points</translation>
    </message>
    <message>
        <source>机器码</source>
        <translation>Machine codes</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>改针数</source>
        <translation>Change stitches</translation>
    </message>
    <message>
        <source>比例：</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>实际尺寸</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>适合纸张</source>
        <translation>Fit to paper</translation>
    </message>
    <message>
        <source>指定区域</source>
        <translation>Selected region</translation>
    </message>
    <message>
        <source>选择区域</source>
        <translation>Select region</translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>文本描述</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>选择位置</source>
        <translation>Choose position</translation>
    </message>
    <message>
        <source>The current design has no DST file: there is no sheet to print.</source>
        <translation>The current design has no DST file: there is no sheet to print.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>not a DST file</source>
        <translation>not a DST file</translation>
    </message>
    <message>
        <source>there is no design to print</source>
        <translation>there is no design to print</translation>
    </message>
    <message>
        <source>there is no page to save</source>
        <translation>there is no page to save</translation>
    </message>
    <message>
        <source>the settings folder cannot be made</source>
        <translation>the settings folder cannot be made</translation>
    </message>
    <message>
        <source>针数太大：最多为 %1，请重新输入</source>
        <translation>The stitch count is too large: at most %1. Please enter it again.</translation>
    </message>
    <message>
        <source>比例：%1</source>
        <translation>Scale: %1</translation>
    </message>
</context>
<context>
    <name>hoop::PropertiesWindow</name>
    <message>
        <source>Design properties - %1</source>
        <translation>Design properties - %1</translation>
    </message>
    <message>
        <source>Design properties</source>
        <translation>Design properties</translation>
    </message>
</context>
<context>
    <name>hoop::ReportNotice</name>
    <message>
        <source>Save as…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Keep a copy of the report: the next report replaces it.</source>
        <translation>Keep a copy of the report: the next report replaces it.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Save the report as</source>
        <translation>Save the report as</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2</source>
        <translation>The report could not be saved as %1: %2</translation>
    </message>
</context>
<context>
    <name>hoop::SaveFile</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>no file name</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>no free temporary file name</source>
        <translation>no free temporary file name</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelled</translation>
    </message>
</context>
<context>
    <name>hoop::ScreenColourPicker</name>
    <message>
        <source>The screen could not be captured, and %1.</source>
        <translation>The screen could not be captured, and %1.</translation>
    </message>
</context>
<context>
    <name>hoop::SettingsDialog</name>
    <message>
        <source>开启布底</source>
        <translation>Use fabric</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Choose the editing program</source>
        <translation>Choose the editing program</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>a program, or its name on the search path</source>
        <translation>a program, or its name on the search path</translation>
    </message>
    <message>
        <source>版带编辑软件：</source>
        <translation>Design editor:</translation>
    </message>
    <message>
        <source>Follow the system</source>
        <translation>Follow the system</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>(takes effect at the next start)</source>
        <translation>(takes effect at the next start)</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>背景颜色：</source>
        <translation>Background colour:</translation>
    </message>
    <message>
        <source>布底颜色：</source>
        <translation>Fabric colour:</translation>
    </message>
    <message>
        <source>布底名：</source>
        <translation>Fabric name:</translation>
    </message>
    <message>
        <source>珠片</source>
        <translation>Sequins</translation>
    </message>
    <message>
        <source>亮片外径：</source>
        <translation>Sequin outer diameter:</translation>
    </message>
    <message>
        <source>(默认5mm)</source>
        <translation>(default 5 mm)</translation>
    </message>
    <message>
        <source>亮片内径：</source>
        <translation>Sequin inner diameter:</translation>
    </message>
    <message>
        <source>(默认1.5mm)</source>
        <translation>(default 1.5 mm)</translation>
    </message>
    <message>
        <source>亮片颜色：</source>
        <translation>Sequin colour:</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Nothing was saved.</translation>
    </message>
    <message>
        <source>Nothing was saved: there is no folder for config.ini. %1</source>
        <translation>Nothing was saved: there is no folder for config.ini. %1</translation>
    </message>
    <message>
        <source>版带编辑软件</source>
        <translation>Design editor</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>路径正确</source>
        <translation>The path is correct.</translation>
    </message>
</context>
<context>
    <name>hoop::ShellButtons</name>
    <message>
        <source>没找到dst缩图插件</source>
        <translation>The DST thumbnail plug-in was not found</translation>
    </message>
    <message>
        <source>没找到dst属性页插件</source>
        <translation>The DST property page plug-in was not found</translation>
    </message>
    <message>
        <source>没找到emb缩图插件</source>
        <translation>The EMB thumbnail plug-in was not found</translation>
    </message>
    <message>
        <source>关联dst格式</source>
        <translation>Associate DST files</translation>
    </message>
    <message>
        <source>注册dst缩略图</source>
        <translation>Register DST thumbnails</translation>
    </message>
    <message>
        <source>注册dst属性页</source>
        <translation>Register DST property page</translation>
    </message>
    <message>
        <source>注册emb缩略图</source>
        <translation>Register EMB thumbnails</translation>
    </message>
    <message>
        <source>卸载dst缩略图</source>
        <translation>Remove DST thumbnails</translation>
    </message>
    <message>
        <source>卸载dst属性页</source>
        <translation>Remove DST property page</translation>
    </message>
    <message>
        <source>卸载emb缩略图</source>
        <translation>Remove EMB thumbnails</translation>
    </message>
    <message>
        <source>%1: done.</source>
        <translation>%1: done.</translation>
    </message>
    <message>
        <source>本程序成为 DST 文件的默认程序，PES、JEF 等其他绣花格式也可以用本程序打开</source>
        <translation>Makes this program the default for DST files, and offers it for PES, JEF and the other embroidery formats</translation>
    </message>
    <message>
        <source>为 DST、PES、JEF 等所有可读取的绣花格式显示缩略图</source>
        <translation>Shows thumbnails of DST, PES, JEF and every other embroidery format read</translation>
    </message>
    <message>
        <source>为 DST、PES、JEF 等所有可读取的绣花格式加上“版带属性”</source>
        <translation>Adds &quot;Design properties&quot; for DST, PES, JEF and every other embroidery format read</translation>
    </message>
</context>
<context>
    <name>hoop::StatisticsOptions</name>
    <message>
        <source>统计选项</source>
        <translation>Statistics options</translation>
    </message>
    <message>
        <source>1.起步针数：</source>
        <translation>1. Starting stitches:</translation>
    </message>
    <message>
        <source>之内  起步额(元)：</source>
        <translation>or fewer, starting amount (yuan):</translation>
    </message>
    <message>
        <source>2.条件一：针数在</source>
        <translation>2. Rule 1: stitches from</translation>
    </message>
    <message>
        <source>条件二：针数在</source>
        <translation>Rule 2: stitches from</translation>
    </message>
    <message>
        <source>条件三：针数在</source>
        <translation>Rule 3: stitches from</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>保存统计结果</source>
        <translation>Save statistics</translation>
    </message>
    <message>
        <source>注：如果全按一个价算就只要条件1，把针数设足够大，
否则针数超过设定值按0计算，如果不同针数按不同价格
就设其它条件；统计结果出来后要记得另存哦，亲。</source>
        <translation>Note: for one price for all, use rule 1 alone
with a stitch count high enough; stitches
beyond the last rule count as 0. For prices
by stitch count, set the other rules too.
Save the statistics once they are shown.</translation>
    </message>
    <message>
        <source>～</source>
        <translation>to</translation>
    </message>
    <message>
        <source>之间单价(厘):</source>
        <translation>unit price (li):</translation>
    </message>
    <message>
        <source>起步额(元)</source>
        <translation>Starting amount (yuan)</translation>
    </message>
    <message>
        <source>条件一 单价(厘)</source>
        <translation>Rule 1 unit price (li)</translation>
    </message>
    <message>
        <source>条件二 单价(厘)</source>
        <translation>Rule 2 unit price (li)</translation>
    </message>
    <message>
        <source>条件三 单价(厘)</source>
        <translation>Rule 3 unit price (li)</translation>
    </message>
</context>
<context>
    <name>hoop::StitchDrawer</name>
    <message>
        <source>OpenGL ran out of memory drawing the design</source>
        <translation>OpenGL ran out of memory drawing the design</translation>
    </message>
</context>
<context>
    <name>hoop::TStructuredStorage</name>
    <message>
        <source>damaged compound file</source>
        <translation>damaged compound file</translation>
    </message>
    <message>
        <source>damaged compound file (%1)</source>
        <translation>damaged compound file (%1)</translation>
    </message>
    <message>
        <source>cannot read the data</source>
        <translation>cannot read the data</translation>
    </message>
    <message>
        <source>no compound file is open</source>
        <translation>no compound file is open</translation>
    </message>
    <message>
        <source>the file has no readable stream &quot;%1&quot;</source>
        <translation>the file has no readable stream &quot;%1&quot;</translation>
    </message>
    <message>
        <source>stream &quot;%1&quot; is too large (%2 bytes)</source>
        <translation>stream &quot;%1&quot; is too large (%2 bytes)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a storage, not a stream</source>
        <translation>&quot;%1&quot; is a storage, not a stream</translation>
    </message>
    <message>
        <source>stream &quot;%1&quot; ends before its declared size</source>
        <translation>stream &quot;%1&quot; ends before its declared size</translation>
    </message>
</context>
<context>
    <name>hoop::Tembs</name>
    <message>
        <source>not a DST file (the name must end in .dst)</source>
        <translation>not a DST file (the name must end in .dst)</translation>
    </message>
    <message>
        <source>the design has no colour blocks</source>
        <translation>the design has no colour blocks</translation>
    </message>
    <message>
        <source>not a colour-sequence file</source>
        <translation>not a colour-sequence file</translation>
    </message>
    <message>
        <source>colour-sequence file ends inside record %1 of %2</source>
        <translation>colour-sequence file ends inside record %1 of %2</translation>
    </message>
    <message>
        <source>the design&apos;s unit of length is not valid</source>
        <translation>the design&apos;s unit of length is not valid</translation>
    </message>
</context>
<context>
    <name>hoop::Thoopscope</name>
    <message>
        <source>no OpenGL context could be made for the view</source>
        <translation>no OpenGL context could be made for the view</translation>
    </message>
    <message>
        <source>This design cannot be drawn: %1</source>
        <translation>This design cannot be drawn: %1</translation>
    </message>
    <message>
        <source>no colour-sequence file</source>
        <translation>no colour-sequence file</translation>
    </message>
</context>
<context>
    <name>hoop::ThreadGrid</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>%1 (red %2, green %3, blue %4)</source>
        <translation>%1 (red %2, green %3, blue %4)</translation>
    </message>
</context>
<context>
    <name>hoop::Trendertobmp</name>
    <message>
        <source>cannot create the offscreen OpenGL context: %1</source>
        <translation>cannot create the offscreen OpenGL context: %1</translation>
    </message>
    <message>
        <source>the design cannot be drawn: %1</source>
        <translation>the design cannot be drawn: %1</translation>
    </message>
    <message>
        <source>cannot make the offscreen OpenGL context current</source>
        <translation>cannot make the offscreen OpenGL context current</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>not enough memory for the picture</translation>
    </message>
</context>
<context>
    <name>hoop::ViewHost</name>
    <message>
        <source>the display platform &quot;%1&quot; cannot show OpenGL windows</source>
        <translation>the display platform &quot;%1&quot; cannot show OpenGL windows</translation>
    </message>
    <message>
        <source>this display offers no OpenGL</source>
        <translation>this display offers no OpenGL</translation>
    </message>
    <message>
        <source>Designs cannot be drawn here: %1.

The design browser and the finder still work.</source>
        <translation>Designs cannot be drawn here: %1.

The design browser and the finder still work.</translation>
    </message>
</context>
<context>
    <name>hoop::cli</name>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>price the designs of a folder by their stitch counts (the total.txt report)</source>
        <translation>price the designs of a folder by their stitch counts (the total.txt report)</translation>
    </message>
    <message>
        <source>save the high-resolution simulation picture of designs as JPEG</source>
        <translation>save the high-resolution simulation picture of designs as JPEG</translation>
    </message>
    <message>
        <source>draw the design sheet of the print window into a PDF file</source>
        <translation>draw the design sheet of the print window into a PDF file</translation>
    </message>
    <message>
        <source>usage: hoop COMMAND [OPTIONS] FILE...</source>
        <translation>usage: hoop COMMAND [OPTIONS] FILE...</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>commands:</translation>
    </message>
    <message>
        <source>&apos;hoop COMMAND --help&apos; explains a command; &apos;hoop --version&apos; says the version.</source>
        <translation>&apos;hoop COMMAND --help&apos; explains a command; &apos;hoop --version&apos; says the version.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>hoop-draw runs the drawing commands of hoop; call them as &apos;hoop COMMAND&apos;.</source>
        <translation>hoop-draw runs the drawing commands of hoop; call them as &apos;hoop COMMAND&apos;.</translation>
    </message>
    <message>
        <source>usage: hoop-draw COMMAND [OPTIONS] FILE...</source>
        <translation>usage: hoop-draw COMMAND [OPTIONS] FILE...</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is done by %2, which is not installed beside hoop in %3</source>
        <translation>&apos;%1&apos; is done by %2, which is not installed beside hoop in %3</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>cannot start %1: %2</translation>
    </message>
    <message>
        <source>%1 takes %2, not &apos;%3&apos;</source>
        <translation>%1 takes %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number of millimetres (digits and &apos;.&apos;)</source>
        <translation>%1: &apos;%2&apos; is not a number of millimetres (digits and &apos;.&apos;)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a date (YYYY-MM-DD)</source>
        <translation>%1: &apos;%2&apos; is not a date (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>%1: the first bound of &apos;%2&apos; is above the second</source>
        <translation>%1: the first bound of &apos;%2&apos; is above the second</translation>
    </message>
    <message>
        <source>Try &apos;hoop find --help&apos; for more information.</source>
        <translation>Try &apos;hoop find --help&apos; for more information.</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>no folder given</translation>
    </message>
    <message>
        <source>give exactly one folder</source>
        <translation>give exactly one folder</translation>
    </message>
    <message>
        <source>unknown code page &apos;%1&apos;</source>
        <translation>unknown code page &apos;%1&apos;</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>not a folder</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <source>%1: %2 (skipped)</source>
        <translation>%1: %2 (skipped)</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>cannot write the output</translation>
    </message>
    <message>
        <source>no file given</source>
        <translation>no file given</translation>
    </message>
    <message>
        <source>give one folder</source>
        <translation>give one folder</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 The defaults are used.</source>
        <translation>%1 The defaults are used.</translation>
    </message>
    <message>
        <source>%1; the defaults are used</source>
        <translation>%1; the defaults are used</translation>
    </message>
    <message>
        <source>give one design and -o SHEET.pdf</source>
        <translation>give one design and -o SHEET.pdf</translation>
    </message>
    <message>
        <source>%1 and %2 cannot both be given</source>
        <translation>%1 and %2 cannot both be given</translation>
    </message>
    <message>
        <source>--stitches takes a whole number from 0 to 2147483647</source>
        <translation>--stitches takes a whole number from 0 to 2147483647</translation>
    </message>
    <message>
        <source>unknown paper %1 (A4, A3, A5, Letter, Legal)</source>
        <translation>unknown paper %1 (A4, A3, A5, Letter, Legal)</translation>
    </message>
    <message>
        <source>%1: %2; the default colours are used</source>
        <translation>%1: %2; the default colours are used</translation>
    </message>
    <message>
        <source>config.ini: [%1] %2 = %3 is not a colour; the default is used</source>
        <translation>config.ini: [%1] %2 = %3 is not a colour; the default is used</translation>
    </message>
    <message>
        <source>%1: %2; defaults are used</source>
        <translation>%1: %2; defaults are used</translation>
    </message>
    <message>
        <source>--size takes a whole number from 1 to %1</source>
        <translation>--size takes a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>no design given</source>
        <translation>no design given</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>give one design and one picture, or -o DIR and designs</source>
        <translation>give one design and one picture, or -o DIR and designs</translation>
    </message>
    <message>
        <source>%1: another design of the same name was already saved as %2; skipped</source>
        <translation>%1: another design of the same name was already saved as %2; skipped</translation>
    </message>
    <message>
        <source>%1: %2; the preview is drawn in the default colours</source>
        <translation>%1: %2; the preview is drawn in the default colours</translation>
    </message>
    <message>
        <source>cannot use &apos;%1&apos; as the preview folder</source>
        <translation>cannot use &apos;%1&apos; as the preview folder</translation>
    </message>
    <message>
        <source>the design carries no preview picture</source>
        <translation>the design carries no preview picture</translation>
    </message>
    <message>
        <source>the size must be a whole number from 1 to %1</source>
        <translation>the size must be a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>give one design and one output file</source>
        <translation>give one design and one output file</translation>
    </message>
    <message>
        <source>usage: hoop info [--records] [--codepage NAME] FILE...

Prints one JSON object per file, one per line, describing the design as the viewer holds it at
scale 1 after loading the file (any stitch format hoop reads: see hoop --help) and the .hsq
colour-sequence file beside it, when there is one:
  {&quot;file&quot;, &quot;loaded&quot;: true, &quot;format&quot;, &quot;stitches&quot;, &quot;colors&quot;, &quot;sequins&quot;, &quot;width&quot;, &quot;height&quot;
   (millimetres), &quot;scale&quot;, &quot;colorcard&quot;, &quot;rect&quot;: [left, top, right, bottom], &quot;first&quot;: [x, y],
   &quot;last&quot;: [x, y],
   &quot;blocks&quot;: [{&quot;color_index&quot;, &quot;color&quot;, &quot;colorname&quot;, &quot;sequin&quot;, &quot;points&quot;, &quot;first&quot;, &quot;last&quot;}]}
Positions are model units (0.283465 mm) from the design centre, y downwards; &quot;color&quot; is the
thread colour as a number with red in the low byte. &quot;format&quot; names the format the file was
read as (by its content when its name says otherwise). A file that cannot be read prints
{&quot;file&quot;, &quot;loaded&quot;: false, &quot;error&quot;}. When the colour-sequence file cannot be applied the
design is still described and &quot;colorfile_error&quot; says why. A path that is not UTF-8 (a name
in GBK) is written in &quot;file&quot; decoded from the code page, and exactly in &quot;file_bytes&quot;,
percent-encoded as the path of a URI: letters, digits and -._~!$&amp;&apos;()*+,;=:@/ as they
are, every other byte as %XX (&quot;%C4%E3&quot; for the GBK bytes C4 E3).

options:
  --records        adds &quot;records&quot;: [[x, y, &quot;KIND&quot;], ...], every record as the file encodes
                   it, in file order: x and y in 0.1 mm from the file&apos;s own origin, y
                   downwards; KIND is stitch, jump, trim, color, stop, sequin, sequin_mode or
                   end
  --codepage NAME  code page of the texts in colour-sequence files and of file names that are
                   not UTF-8 (default GBK)

exit status: 0 when every file was read, 1 when any failed, 2 on wrong usage.
</source>
        <translation>usage: hoop info [--records] [--codepage NAME] FILE...

Prints one JSON object per file, one per line, describing the design as the viewer holds it at
scale 1 after loading the file (any stitch format hoop reads: see hoop --help) and the .hsq
colour-sequence file beside it, when there is one:
  {&quot;file&quot;, &quot;loaded&quot;: true, &quot;format&quot;, &quot;stitches&quot;, &quot;colors&quot;, &quot;sequins&quot;, &quot;width&quot;, &quot;height&quot;
   (millimetres), &quot;scale&quot;, &quot;colorcard&quot;, &quot;rect&quot;: [left, top, right, bottom], &quot;first&quot;: [x, y],
   &quot;last&quot;: [x, y],
   &quot;blocks&quot;: [{&quot;color_index&quot;, &quot;color&quot;, &quot;colorname&quot;, &quot;sequin&quot;, &quot;points&quot;, &quot;first&quot;, &quot;last&quot;}]}
Positions are model units (0.283465 mm) from the design centre, y downwards; &quot;color&quot; is the
thread colour as a number with red in the low byte. &quot;format&quot; names the format the file was
read as (by its content when its name says otherwise). A file that cannot be read prints
{&quot;file&quot;, &quot;loaded&quot;: false, &quot;error&quot;}. When the colour-sequence file cannot be applied the
design is still described and &quot;colorfile_error&quot; says why. A path that is not UTF-8 (a name
in GBK) is written in &quot;file&quot; decoded from the code page, and exactly in &quot;file_bytes&quot;,
percent-encoded as the path of a URI: letters, digits and -._~!$&amp;&apos;()*+,;=:@/ as they
are, every other byte as %XX (&quot;%C4%E3&quot; for the GBK bytes C4 E3).

options:
  --records        adds &quot;records&quot;: [[x, y, &quot;KIND&quot;], ...], every record as the file encodes
                   it, in file order: x and y in 0.1 mm from the file&apos;s own origin, y
                   downwards; KIND is stitch, jump, trim, color, stop, sequin, sequin_mode or
                   end
  --codepage NAME  code page of the texts in colour-sequence files and of file names that are
                   not UTF-8 (default GBK)

exit status: 0 when every file was read, 1 when any failed, 2 on wrong usage.
</translation>
    </message>
    <message>
        <source>describe designs as the viewer holds them (one JSON object per file)</source>
        <translation>describe designs as the viewer holds them (one JSON object per file)</translation>
    </message>
    <message>
        <source>what the finder reads from design files, and their previews</source>
        <translation>what the finder reads from design files, and their previews</translation>
    </message>
    <message>
        <source>search a folder tree for designs, as the finder does</source>
        <translation>search a folder tree for designs, as the finder does</translation>
    </message>
    <message>
        <source>draw the file manager&apos;s thumbnail of a design (PNG)</source>
        <translation>draw the file manager&apos;s thumbnail of a design (PNG)</translation>
    </message>
    <message>
        <source>Tools for machine-embroidery designs.</source>
        <translation>Tools for machine-embroidery designs.</translation>
    </message>
    <message>
        <source>Formats read, by the extension in any case (the content decides where it is sure):</source>
        <translation>Formats read, by the extension in any case (the content decides where it is sure):</translation>
    </message>
    <message>
        <source>Wilcom EMB (.emb): summary, find and thumbnail</source>
        <translation>Wilcom EMB (.emb): summary, find and thumbnail</translation>
    </message>
    <message>
        <source>--type takes format names such as pes,jef</source>
        <translation>--type takes format names such as pes,jef</translation>
    </message>
    <message>
        <source>--type: no format is called &apos;%1&apos; (see hoop --help)</source>
        <translation>--type: no format is called &apos;%1&apos; (see hoop --help)</translation>
    </message>
    <message>
        <source>not a design of a format read</source>
        <translation>not a design of a format read</translation>
    </message>
    <message>
        <source>not a design file of a format read (see hoop --help)</source>
        <translation>not a design file of a format read (see hoop --help)</translation>
    </message>
    <message>
        <source>usage: hoop render [--size N] DESIGN OUT.jpg
       hoop render [--size N] -o DIR DESIGN...

Saves the high-resolution simulation picture of a design (any format `hoop --help` lists) as
JPEG (quality 100), as the viewer&apos;s &quot;save high-definition simulation picture&quot; does: the design
drawn at 8 times its actual size, fitted so that its larger side is at most 3000 pixels, the
thread colours of the file (or of the .hsq file beside the design), the background and sequin
colours of config.ini ([general] backcolor, [sequin] sequincolor) and its credit lines
([render] credit1..credit3). Needs no display.

options:
  --size N   largest side in pixels instead of 3000 (1 to 8192)
  -o DIR     write one picture per design into DIR, named after the design (DIR is created)

exit status: 0 when every picture was written, 1 when any failed, 2 on wrong usage.
</source>
        <translation>usage: hoop render [--size N] DESIGN OUT.jpg
       hoop render [--size N] -o DIR DESIGN...

Saves the high-resolution simulation picture of a design (any format `hoop --help` lists) as
JPEG (quality 100), as the viewer&apos;s &quot;save high-definition simulation picture&quot; does: the design
drawn at 8 times its actual size, fitted so that its larger side is at most 3000 pixels, the
thread colours of the file (or of the .hsq file beside the design), the background and sequin
colours of config.ini ([general] backcolor, [sequin] sequincolor) and its credit lines
([render] credit1..credit3). Needs no display.

options:
  --size N   largest side in pixels instead of 3000 (1 to 8192)
  -o DIR     write one picture per design into DIR, named after the design (DIR is created)

exit status: 0 when every picture was written, 1 when any failed, 2 on wrong usage.
</translation>
    </message>
    <message>
        <source>usage: hoop summary [--preview DIR] [--codepage NAME] FILE...

Prints one JSON object per file, one per line, with what the finder reads from it:
  {&quot;file&quot;, &quot;type&quot;: &quot;DST&quot;|&quot;EMB&quot;|&quot;PES&quot;|..., &quot;stitches&quot;, &quot;colors&quot;, &quot;width&quot;, &quot;height&quot;
   (millimetres), &quot;sequins&quot;}
and for EMB files also &quot;title&quot;, &quot;subject&quot;, &quot;author&quot;, &quot;keywords&quot;, &quot;comments&quot; and
&quot;preview&quot;: [width, height] of the picture the file carries ([0, 0] when it has none).
An EMB stitch count that is not a count (the field holds 0xFF bytes) prints as null.
&quot;type&quot; is the format&apos;s short name in upper case (`hoop --help` lists them); the counts of a
format other than DST and EMB follow the viewer&apos;s rule: needle positions, colour sections
sewn, the size of the needle positions&apos; extent.
A path that is not UTF-8 (a name in GBK) is written in &quot;file&quot; decoded from the code page,
and exactly in &quot;file_bytes&quot;, percent-encoded as the path of a URI: letters, digits and
-._~!$&amp;&apos;()*+,;=:@/ as they are, every other byte as %XX (&quot;%C4%E3&quot; for the GBK bytes C4 E3).
A file that cannot be read still prints its zero record, with &quot;error&quot; saying why; a damaged
EMB summary or preview adds &quot;summary_error&quot; or &quot;preview_error&quot;, a damaged .hsq file beside a
stitch file (with --preview) &quot;colorfile_error&quot;, a preview that cannot be written
&quot;preview_error&quot;. Each of these is also said on stderr and makes the exit status 1.

options:
  --preview DIR    also write each file&apos;s preview to DIR/&lt;file name&gt;.png: the finder&apos;s
                   196 x 196 line drawing of a stitch file (in the colours of the .hsq file
                   beside it, else of the file), the picture an EMB file carries
  --codepage NAME  code page of EMB summary texts and of file names that are not UTF-8
                   (default GBK)

exit status: 0 when every file was read, 1 when any problem was met, 2 on wrong usage.
</source>
        <translation>usage: hoop summary [--preview DIR] [--codepage NAME] FILE...

Prints one JSON object per file, one per line, with what the finder reads from it:
  {&quot;file&quot;, &quot;type&quot;: &quot;DST&quot;|&quot;EMB&quot;|&quot;PES&quot;|..., &quot;stitches&quot;, &quot;colors&quot;, &quot;width&quot;, &quot;height&quot;
   (millimetres), &quot;sequins&quot;}
and for EMB files also &quot;title&quot;, &quot;subject&quot;, &quot;author&quot;, &quot;keywords&quot;, &quot;comments&quot; and
&quot;preview&quot;: [width, height] of the picture the file carries ([0, 0] when it has none).
An EMB stitch count that is not a count (the field holds 0xFF bytes) prints as null.
&quot;type&quot; is the format&apos;s short name in upper case (`hoop --help` lists them); the counts of a
format other than DST and EMB follow the viewer&apos;s rule: needle positions, colour sections
sewn, the size of the needle positions&apos; extent.
A path that is not UTF-8 (a name in GBK) is written in &quot;file&quot; decoded from the code page,
and exactly in &quot;file_bytes&quot;, percent-encoded as the path of a URI: letters, digits and
-._~!$&amp;&apos;()*+,;=:@/ as they are, every other byte as %XX (&quot;%C4%E3&quot; for the GBK bytes C4 E3).
A file that cannot be read still prints its zero record, with &quot;error&quot; saying why; a damaged
EMB summary or preview adds &quot;summary_error&quot; or &quot;preview_error&quot;, a damaged .hsq file beside a
stitch file (with --preview) &quot;colorfile_error&quot;, a preview that cannot be written
&quot;preview_error&quot;. Each of these is also said on stderr and makes the exit status 1.

options:
  --preview DIR    also write each file&apos;s preview to DIR/&lt;file name&gt;.png: the finder&apos;s
                   196 x 196 line drawing of a stitch file (in the colours of the .hsq file
                   beside it, else of the file), the picture an EMB file carries
  --codepage NAME  code page of EMB summary texts and of file names that are not UTF-8
                   (default GBK)

exit status: 0 when every file was read, 1 when any problem was met, 2 on wrong usage.
</translation>
    </message>
    <message>
        <source>MIN:MAX</source>
        <translation>MIN:MAX</translation>
    </message>
    <message>
        <source>FROM:TO (YYYY-MM-DD:YYYY-MM-DD)</source>
        <translation>FROM:TO (YYYY-MM-DD:YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>usage: hoop find FOLDER [OPTIONS]

Searches FOLDER and its sub-folders for designs (EMB and every format `hoop --help` lists)
that meet every criterion given, as the finder window does, and prints the path of each
(FOLDER, as given, followed by the file&apos;s path below it) on a line of its own, in the order the
folders list them.

options:
  --dst, --emb          only these file types (the extension in any case)
  --type LIST           only these formats, by their short names separated by commas
                        (`--type pes,jef,dst`; emb is one); with --dst or --emb, those too.
                        No type option: every format read
  --name TEXT           the file name without extension contains TEXT (any case)
  --stitches MIN:MAX    stitch count between MIN and MAX, both included
  --colors MIN:MAX      colour count between MIN and MAX
  --width MIN:MAX       width in millimetres between MIN and MAX (&apos;.&apos; as decimal point)
  --height MIN:MAX      height in millimetres between MIN and MAX
  --sequins             designs with at least one sequin (EMB designs never have any)
  --keyword TEXT        the EMB keywords contain TEXT (any case; other files never match)
  --comment TEXT        the EMB comments contain TEXT (any case; other files never match)
  --created FROM:TO     created between the days FROM and TO (YYYY-MM-DD, UTC, both included)
  --modified FROM:TO    last changed between the days FROM and TO
  --codepage NAME       code page of EMB keywords and comments (default GBK)
  --json                print each result as `hoop summary` does: one JSON object per line
                        (the safe form for programs: names are quoted, line breaks included)
  -0, --null            end each path with a NUL byte instead of a line break, as
                        `find -print0` does, for names that hold line breaks

Files are opened only when a criterion needs what is inside them. A file that cannot be read
when one does, and a folder that cannot be read, are skipped and named on stderr.

exit status: 0 when the search ran (also when nothing matched), 1 when files or folders had
to be skipped, 2 on wrong usage or a missing folder.
</source>
        <translation>usage: hoop find FOLDER [OPTIONS]

Searches FOLDER and its sub-folders for designs (EMB and every format `hoop --help` lists)
that meet every criterion given, as the finder window does, and prints the path of each
(FOLDER, as given, followed by the file&apos;s path below it) on a line of its own, in the order the
folders list them.

options:
  --dst, --emb          only these file types (the extension in any case)
  --type LIST           only these formats, by their short names separated by commas
                        (`--type pes,jef,dst`; emb is one); with --dst or --emb, those too.
                        No type option: every format read
  --name TEXT           the file name without extension contains TEXT (any case)
  --stitches MIN:MAX    stitch count between MIN and MAX, both included
  --colors MIN:MAX      colour count between MIN and MAX
  --width MIN:MAX       width in millimetres between MIN and MAX (&apos;.&apos; as decimal point)
  --height MIN:MAX      height in millimetres between MIN and MAX
  --sequins             designs with at least one sequin (EMB designs never have any)
  --keyword TEXT        the EMB keywords contain TEXT (any case; other files never match)
  --comment TEXT        the EMB comments contain TEXT (any case; other files never match)
  --created FROM:TO     created between the days FROM and TO (YYYY-MM-DD, UTC, both included)
  --modified FROM:TO    last changed between the days FROM and TO
  --codepage NAME       code page of EMB keywords and comments (default GBK)
  --json                print each result as `hoop summary` does: one JSON object per line
                        (the safe form for programs: names are quoted, line breaks included)
  -0, --null            end each path with a NUL byte instead of a line break, as
                        `find -print0` does, for names that hold line breaks

Files are opened only when a criterion needs what is inside them. A file that cannot be read
when one does, and a folder that cannot be read, are skipped and named on stderr.

exit status: 0 when the search ran (also when nothing matched), 1 when files or folders had
to be skipped, 2 on wrong usage or a missing folder.
</translation>
    </message>
    <message>
        <source>--json and --null cannot be used together</source>
        <translation>--json and --null cannot be used together</translation>
    </message>
    <message>
        <source>usage: hoop print DESIGN -o SHEET.pdf [OPTIONS]

Draws the design sheet of the viewer&apos;s print window (for a design of any format `hoop --help`
lists) into a one-page PDF: the company header, the design information, the text description,
the thread colours and the design as coloured stitch lines. The options default to those saved
in the print window (config.ini, section [printer]); the company details come from
[companyinfo] and the logo companylogo.bmp in the settings folder. The thread colours are those
of the file, or of the .hsq file beside the design. Needs no display.

options:
  -o, --output FILE       the PDF file to write
  --fit                   fit the design to the paper (shrunk when larger than 555 x 640)
  --actual                actual size (scale 1)
                          (default: fit when the design is larger than that, else actual size)
  --header, --no-header   the company header
  --info, --no-info       the design information
  --colors, --no-colors   the thread colour swatches
  --border, --no-border   the rule above the design
  --shading, --no-shading stitches drawn as shaded thread
  --marks, --no-marks     the first and last needle positions marked
  --text TEXT             the text description (a line break in TEXT starts a new line)
  --stitches N            the stitch count printed instead of the design&apos;s
  --paper NAME            A4 (the default), A3, A5, Letter or Legal

A design of more than 4000000 stitches is refused (no sheet could show them). A company logo
that cannot be read is left out and the reason is said on stderr.

exit status: 0 when the sheet was written, 1 when the design could not be read, had too many
stitches, or the sheet was not written (no PDF is left then), 2 on wrong usage.
</source>
        <translation>usage: hoop print DESIGN -o SHEET.pdf [OPTIONS]

Draws the design sheet of the viewer&apos;s print window (for a design of any format `hoop --help`
lists) into a one-page PDF: the company header, the design information, the text description,
the thread colours and the design as coloured stitch lines. The options default to those saved
in the print window (config.ini, section [printer]); the company details come from
[companyinfo] and the logo companylogo.bmp in the settings folder. The thread colours are those
of the file, or of the .hsq file beside the design. Needs no display.

options:
  -o, --output FILE       the PDF file to write
  --fit                   fit the design to the paper (shrunk when larger than 555 x 640)
  --actual                actual size (scale 1)
                          (default: fit when the design is larger than that, else actual size)
  --header, --no-header   the company header
  --info, --no-info       the design information
  --colors, --no-colors   the thread colour swatches
  --border, --no-border   the rule above the design
  --shading, --no-shading stitches drawn as shaded thread
  --marks, --no-marks     the first and last needle positions marked
  --text TEXT             the text description (a line break in TEXT starts a new line)
  --stitches N            the stitch count printed instead of the design&apos;s
  --paper NAME            A4 (the default), A3, A5, Letter or Legal

A design of more than 4000000 stitches is refused (no sheet could show them). A company logo
that cannot be read is left out and the reason is said on stderr.

exit status: 0 when the sheet was written, 1 when the design could not be read, had too many
stitches, or the sheet was not written (no PDF is left then), 2 on wrong usage.
</translation>
    </message>
    <message>
        <source>%1: %2 stitches are more than a sheet can draw (at most %3)</source>
        <translation>%1: %2 stitches are more than a sheet can draw (at most %3)</translation>
    </message>
    <message>
        <source>usage: hoop price [--start N:AMOUNT] [--up-to H:PRICE]... [-o FILE] FOLDER

Prices the designs of FOLDER (every format `hoop --help` lists, as the viewer&apos;s browser lists
them) by their stitch counts and writes the statistics report the viewer saves as total.txt:
one row per design in directory order (size, stitches, unit price, amount), the number of
designs, the total stitches and the total amount, in fixed-width columns (a Chinese character
takes two) with CRLF line ends, in the character set of the locale (LC_ALL, LC_CTYPE, LANG;
UTF-8 for the C locale) or the code page config.ini names ([general] reportcodepage). File names
that are not UTF-8 are read in [general] codepage (GBK).

options:
  --start N:AMOUNT   a design of at most N stitches costs AMOUNT yuan (default 0:0)
  --up-to H:PRICE    the next stitch range, from where the one before ended (the first from N)
                     up to H stitches (H itself not included), at PRICE li (thousandths of a
                     yuan) a stitch; up to three, in increasing order of H, each H above
                     where its range starts. A count in no range costs 0.
  -o, --output FILE  write the report to FILE (replaced in one piece) instead of standard output
  --codepage NAME    the report&apos;s code page (GBK for older Windows machines), instead of the
                     locale&apos;s or config.ini&apos;s

Stitch counts are whole numbers; amounts and prices take &apos;.&apos; or the locale&apos;s decimal separator,
and the report writes decimals with the locale&apos;s separator (LC_ALL, LC_NUMERIC, LANG), as the
viewer does. A design that cannot be read has its row say so (&quot;无法读取&quot;) and adds nothing.

exit status: 0 when the report was written and every design read; 1 when the folder could not
be listed, a design could not be read (the report is still written) or the output could not be
written; 2 on wrong usage.
</source>
        <translation>usage: hoop price [--start N:AMOUNT] [--up-to H:PRICE]... [-o FILE] FOLDER

Prices the designs of FOLDER (every format `hoop --help` lists, as the viewer&apos;s browser lists
them) by their stitch counts and writes the statistics report the viewer saves as total.txt:
one row per design in directory order (size, stitches, unit price, amount), the number of
designs, the total stitches and the total amount, in fixed-width columns (a Chinese character
takes two) with CRLF line ends, in the character set of the locale (LC_ALL, LC_CTYPE, LANG;
UTF-8 for the C locale) or the code page config.ini names ([general] reportcodepage). File names
that are not UTF-8 are read in [general] codepage (GBK).

options:
  --start N:AMOUNT   a design of at most N stitches costs AMOUNT yuan (default 0:0)
  --up-to H:PRICE    the next stitch range, from where the one before ended (the first from N)
                     up to H stitches (H itself not included), at PRICE li (thousandths of a
                     yuan) a stitch; up to three, in increasing order of H, each H above
                     where its range starts. A count in no range costs 0.
  -o, --output FILE  write the report to FILE (replaced in one piece) instead of standard output
  --codepage NAME    the report&apos;s code page (GBK for older Windows machines), instead of the
                     locale&apos;s or config.ini&apos;s

Stitch counts are whole numbers; amounts and prices take &apos;.&apos; or the locale&apos;s decimal separator,
and the report writes decimals with the locale&apos;s separator (LC_ALL, LC_NUMERIC, LANG), as the
viewer does. A design that cannot be read has its row say so (&quot;无法读取&quot;) and adds nothing.

exit status: 0 when the report was written and every design read; 1 when the folder could not
be listed, a design could not be read (the report is still written) or the output could not be
written; 2 on wrong usage.
</translation>
    </message>
    <message>
        <source>usage: hoop thumbnail [-s SIZE] INPUT OUTPUT

Writes the thumbnail of the design INPUT (any format `hoop --help` lists, or EMB) as a PNG
file OUTPUT, as file managers call a thumbnailer: a stitch design is drawn in lines (the
finder&apos;s preview) on white, SIZE x SIZE pixels, in the thread colours of the .hsq file beside
it, else those the file names; an EMB design gives the picture it carries, scaled to SIZE.
The kind of file is taken from its first bytes (EMB files are compound files), then from its
extension, then from its content. INPUT may be a path or a file:// URI.

options:
  -s, --size SIZE  the largest side in pixels, 1 to 1024 (default 128)

exit status: 0 when OUTPUT was written; 1 when the design cannot be read, an EMB file
carries no picture, or OUTPUT cannot be written (OUTPUT is then left as it was);
2 on wrong usage.
</source>
        <translation>usage: hoop thumbnail [-s SIZE] INPUT OUTPUT

Writes the thumbnail of the design INPUT (any format `hoop --help` lists, or EMB) as a PNG
file OUTPUT, as file managers call a thumbnailer: a stitch design is drawn in lines (the
finder&apos;s preview) on white, SIZE x SIZE pixels, in the thread colours of the .hsq file beside
it, else those the file names; an EMB design gives the picture it carries, scaled to SIZE.
The kind of file is taken from its first bytes (EMB files are compound files), then from its
extension, then from its content. INPUT may be a path or a file:// URI.

options:
  -s, --size SIZE  the largest side in pixels, 1 to 1024 (default 128)

exit status: 0 when OUTPUT was written; 1 when the design cannot be read, an EMB file
carries no picture, or OUTPUT cannot be written (OUTPUT is then left as it was);
2 on wrong usage.
</translation>
    </message>
</context>
<context>
    <name>hoop::desktop</name>
    <message>
        <source>%1 was not found in %2.</source>
        <translation>%1 was not found in %2.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>cannot make the folder %1: %2</translation>
    </message>
    <message>
        <source>cannot mark %1 executable: %2</source>
        <translation>cannot mark %1 executable: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>cannot remove %1: %2</translation>
    </message>
</context>
<context>
    <name>hoopscope</name>
    <message>
        <source>Settings are neither read nor saved: %1</source>
        <translation>Settings are neither read nor saved: %1</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number</source>
        <translation>%1: &apos;%2&apos; is not a whole number</translation>
    </message>
    <message>
        <source>--start wants N:AMOUNT (whole stitches, then yuan), not &apos;%1&apos;</source>
        <translation>--start wants N:AMOUNT (whole stitches, then yuan), not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>at most three --up-to ranges</source>
        <translation>at most three --up-to ranges</translation>
    </message>
    <message>
        <source>--up-to wants H:PRICE (whole stitches, then li a stitch), not &apos;%1&apos;</source>
        <translation>--up-to wants H:PRICE (whole stitches, then li a stitch), not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>there is no picture to save</source>
        <translation>there is no picture to save</translation>
    </message>
    <message>
        <source>the JPEG encoder failed: %1</source>
        <translation>the JPEG encoder failed: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be checked: %2</source>
        <translation>The folder %1 cannot be checked: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user.</source>
        <translation>The folder %1 belongs to another user.</translation>
    </message>
    <message>
        <source>Other users may write to the folder %1.</source>
        <translation>Other users may write to the folder %1.</translation>
    </message>
    <message>
        <source>There is no home folder to register the programs in.</source>
        <translation>There is no home folder to register the programs in.</translation>
    </message>
    <message>
        <source>The programs&apos; folder name is not UTF-8 text, so desktop entries cannot name it: move the programs to a folder with such a name.</source>
        <translation>The programs&apos; folder name is not UTF-8 text, so desktop entries cannot name it: move the programs to a folder with such a name.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 failed: %2</translation>
    </message>
    <message>
        <source>the %1 file ends before the data its header describes</source>
        <translation>the %1 file ends before the data its header describes</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Too many open files in system</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Cannot allocate memory</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Text file busy</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Invalid cross-device link</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Directory not empty</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>Exec format error</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Resource temporarily unavailable</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Interrupted system call</translation>
    </message>
    <message>
        <source>--up-to %1: the range would end at or below where it starts (%2 stitches); give the ranges in increasing order</source>
        <translation>--up-to %1: the range would end at or below where it starts (%2 stitches); give the ranges in increasing order</translation>
    </message>
</context>
</TS>
