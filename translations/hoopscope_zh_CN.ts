<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>StatisticsReport</name>
    <message>
        <source>There is no folder for your files.</source>
        <translation>没有可以存放文件的文件夹。</translation>
    </message>
</context>
<context>
    <name>hoop</name>
    <message>
        <source>line %1: the %2 value &quot;%3&quot; is not a whole number</source>
        <translation>第 %1 行：%2 值“%3”不是整数</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>cannot list %1: %2</source>
        <translation>无法列出 %1：%2</translation>
    </message>
    <message>
        <source>damaged preview picture: %1</source>
        <translation>预览图已损坏：%1</translation>
    </message>
    <message>
        <source>the stream is too short</source>
        <translation>数据流太短</translation>
    </message>
    <message>
        <source>its declared size is 0</source>
        <translation>其声明的大小为 0</translation>
    </message>
    <message>
        <source>preview picture declares %1 bytes; the limit is %2</source>
        <translation>预览图声明了 %1 字节；上限为 %2</translation>
    </message>
    <message>
        <source>cannot start zlib</source>
        <translation>无法启动 zlib</translation>
    </message>
    <message>
        <source>the compressed data is not valid</source>
        <translation>压缩数据无效</translation>
    </message>
    <message>
        <source>it is longer than its declared %1 bytes</source>
        <translation>它比声明的 %1 字节更长</translation>
    </message>
    <message>
        <source>it ends after %1 of its declared %2 bytes</source>
        <translation>它在声明的 %2 字节中的第 %1 字节处结束</translation>
    </message>
    <message>
        <source>the compressed data ends early</source>
        <translation>压缩数据提前结束</translation>
    </message>
    <message>
        <source>preview picture: %1</source>
        <translation>预览图：%1</translation>
    </message>
    <message>
        <source>cannot load %1 to read compound files: %2</source>
        <translation>无法加载 %1 来读取复合文件：%2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>%1 lacks a function this program needs</source>
        <translation>%1 缺少本程序需要的函数</translation>
    </message>
    <message>
        <source>not a colour-sequence file</source>
        <translation>不是色序文件</translation>
    </message>
    <message>
        <source>the colour-sequence file declares %1 colours but holds only %2</source>
        <translation>色序文件声明了 %1 个颜色，但只有 %2 个</translation>
    </message>
    <message>
        <source>no colour-sequence file</source>
        <translation>没有色序文件</translation>
    </message>
    <message>
        <source>not a compound (OLE) file</source>
        <translation>不是复合 (OLE) 文件</translation>
    </message>
    <message>
        <source>cannot read the folder: %1</source>
        <translation>无法读取文件夹：%1</translation>
    </message>
    <message>
        <source>not a BMP file</source>
        <translation>不是 BMP 文件</translation>
    </message>
    <message>
        <source>unsupported header of %1 bytes</source>
        <translation>不支持 %1 字节的文件头</translation>
    </message>
    <message>
        <source>its header ends early</source>
        <translation>文件头提前结束</translation>
    </message>
    <message>
        <source>no valid size</source>
        <translation>没有有效的尺寸</translation>
    </message>
    <message>
        <source>too large (%1 x %2 pixels)</source>
        <translation>太大（%1 x %2 像素）</translation>
    </message>
    <message>
        <source>unsupported kind (%1 bits per pixel, compression %2)</source>
        <translation>不支持的类型（每像素 %1 位，压缩方式 %2）</translation>
    </message>
    <message>
        <source>its colour masks are missing</source>
        <translation>缺少颜色掩码</translation>
    </message>
    <message>
        <source>its colour masks end early</source>
        <translation>颜色掩码提前结束</translation>
    </message>
    <message>
        <source>its palette ends early</source>
        <translation>调色板提前结束</translation>
    </message>
    <message>
        <source>its pixel data ends early</source>
        <translation>像素数据提前结束</translation>
    </message>
    <message>
        <source>cannot encode the picture for %1</source>
        <translation>无法为 %1 编码图片</translation>
    </message>
    <message>
        <source>the design has no colour blocks</source>
        <translation>版带中没有色块</translation>
    </message>
    <message>
        <source>the Embird colour file holds %1 colours; the design has %2</source>
        <translation>Embird 色序文件有 %1 个颜色；版带有 %2 个</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>file is too large (%1 bytes; the limit is %2)</source>
        <translation>文件太大（%1 字节；上限为 %2）</translation>
    </message>
    <message>
        <source>a colour-sequence file holds at most 65535 colours; this design has %1</source>
        <translation>色序文件最多只能保存 65535 个颜色；这个版带有 %1 个</translation>
    </message>
    <message>
        <source>%1: the picture is too large (%2 x %3 pixels)</source>
        <translation>%1：图片太大（%2 x %3 像素）</translation>
    </message>
    <message>
        <source>%1: not a picture that can be read (%2)</source>
        <translation>%1：不是可以读取的图片（%2）</translation>
    </message>
    <message>
        <source>there is no picture for the logo</source>
        <translation>没有可用作公司图标的图片</translation>
    </message>
    <message>
        <source>the paper size cannot be used</source>
        <translation>无法使用该纸张尺寸</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>无法开始写 PDF</translation>
    </message>
    <message>
        <source>the PDF could not be finished</source>
        <translation>无法完成 PDF</translation>
    </message>
    <message>
        <source>the printer %1 could not be started</source>
        <translation>无法启动打印机 %1</translation>
    </message>
    <message>
        <source>the printer %1 reported an error</source>
        <translation>打印机 %1 报告了错误</translation>
    </message>
    <message>
        <source>there is no picture to save</source>
        <translation>没有可保存的图片</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>无法启动 %1：%2</translation>
    </message>
    <message>
        <source>no such program</source>
        <translation>没有这个程序</translation>
    </message>
    <message>
        <source>cannot take the single-instance lock %1; running on its own</source>
        <translation>无法获取单实例锁 %1；将独立运行</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>无法在 %1 上监听：%2</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>文件名太长</translation>
    </message>
    <message>
        <source>the running viewer did not answer in time</source>
        <translation>正在运行的 Hoopscope 没有及时响应</translation>
    </message>
    <message>
        <source>another viewer is starting or not answering; try again in a moment</source>
        <translation>另一个 Hoopscope 正在启动或没有响应；请稍后再试</translation>
    </message>
    <message>
        <source>%1 Settings are neither read nor saved.</source>
        <translation>%1 设置既不会被读取也不会被保存。</translation>
    </message>
    <message>
        <source>no design is open</source>
        <translation>没有打开的版带</translation>
    </message>
    <message>
        <source>file is too short to hold a design (%1 bytes; at least 523 are needed)</source>
        <translation>文件太短，不是版带（%1 字节；至少需要 523 字节）</translation>
    </message>
    <message>
        <source>file is too large for a design</source>
        <translation>文件太大，不是版带</translation>
    </message>
    <message>
        <source>it did not finish in time and was stopped</source>
        <translation>未能按时完成，已被停止</translation>
    </message>
    <message>
        <source>it was ended by signal %1</source>
        <translation>被信号 %1 终止</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>退出状态 %1</translation>
    </message>
    <message>
        <source>exit status %1 (%2)</source>
        <translation>退出状态 %1（%2）</translation>
    </message>
    <message>
        <source>not an embroidery design of a known format</source>
        <translation>不是已知格式的刺绣版带</translation>
    </message>
    <message>
        <source>file is too short to hold a design</source>
        <translation>文件太短，不足以容纳版带</translation>
    </message>
    <message>
        <source>file is too short to hold a JEF design</source>
        <translation>文件太短，不是 JEF 版带</translation>
    </message>
    <message>
        <source>the JEF header points outside the file</source>
        <translation>JEF 文件头指向文件之外</translation>
    </message>
    <message>
        <source>the JEF colour count runs past its colour list</source>
        <translation>JEF 的颜色数超出了其颜色列表</translation>
    </message>
    <message>
        <source>file is too short to hold a JPX design</source>
        <translation>文件太短，不是 JPX 版带</translation>
    </message>
    <message>
        <source>the JPX header points outside the file</source>
        <translation>JPX 文件头指向文件之外</translation>
    </message>
    <message>
        <source>file is too short to hold a PEC design</source>
        <translation>文件太短，不是 PEC 版带</translation>
    </message>
    <message>
        <source>not a PEC file</source>
        <translation>不是 PEC 文件</translation>
    </message>
    <message>
        <source>the PEC header runs past the end of the file</source>
        <translation>PEC 文件头超出了文件末尾</translation>
    </message>
    <message>
        <source>the PES header runs into its PEC section</source>
        <translation>PES 文件头延伸到了其 PEC 部分</translation>
    </message>
    <message>
        <source>the PES thread count runs past the PES header</source>
        <translation>PES 的线数超出了 PES 文件头</translation>
    </message>
    <message>
        <source>file is too short to hold a PES design</source>
        <translation>文件太短，不是 PES 版带</translation>
    </message>
    <message>
        <source>not a PES file</source>
        <translation>不是 PES 文件</translation>
    </message>
    <message>
        <source>the PES header points outside the file</source>
        <translation>PES 文件头指向文件之外</translation>
    </message>
    <message>
        <source>file is too short to hold a SEW design</source>
        <translation>文件太短，不是 SEW 版带</translation>
    </message>
    <message>
        <source>the SEW colour count runs past its colour list</source>
        <translation>SEW 的颜色数超出了其颜色列表</translation>
    </message>
    <message>
        <source>file is too short to hold an XXX design</source>
        <translation>文件太短，不是 XXX 版带</translation>
    </message>
    <message>
        <source>the XXX colour count runs past the end of the file</source>
        <translation>XXX 的颜色数超出了文件末尾</translation>
    </message>
    <message>
        <source>the file is too short to be a %1 file</source>
        <translation>文件太短，不可能是 %1 文件</translation>
    </message>
    <message>
        <source>the %1 file holds a record of an unknown kind at byte %2</source>
        <translation>%1 文件在第 %2 字节处有一条未知类型的记录</translation>
    </message>
    <message>
        <source>the %1 file&apos;s header points outside the file</source>
        <translation>%1 文件的文件头指向文件之外</translation>
    </message>
    <message>
        <source>the %1 file ends before the data its header describes</source>
        <translation>%1 文件在其文件头所述的数据之前就结束了</translation>
    </message>
    <message>
        <source>the %1 file is too short to hold a design</source>
        <translation>%1 文件太短，容不下版带</translation>
    </message>
    <message>
        <source>the %1 header counts more stitches than the file can hold</source>
        <translation>%1 文件头所记的针数多于文件能容纳的针数</translation>
    </message>
    <message>
        <source>the %1 header points past the end of the file</source>
        <translation>%1 文件头指向文件末尾之后</translation>
    </message>
    <message>
        <source>the %1 stitch data is damaged</source>
        <translation>%1 针迹数据已损坏</translation>
    </message>
    <message>
        <source>not a %1 file</source>
        <translation>不是 %1 文件</translation>
    </message>
    <message>
        <source>the %1 file&apos;s sections are not in a known layout</source>
        <translation>%1 文件的分段结构不是已知的格式</translation>
    </message>
    <message>
        <source>file is too short to hold a BRO design</source>
        <translation>文件太短，不是 BRO 版带</translation>
    </message>
    <message>
        <source>file is too short to hold a CSD design</source>
        <translation>文件太短，不是 CSD 版带</translation>
    </message>
    <message>
        <source>file is too short to hold an EMD design</source>
        <translation>文件太短，不是 EMD 版带</translation>
    </message>
    <message>
        <source>file is too short to hold an INB design</source>
        <translation>文件太短，不是 INB 版带</translation>
    </message>
    <message>
        <source>file is too short to hold a MAX design</source>
        <translation>文件太短，不是 MAX 版带</translation>
    </message>
    <message>
        <source>the MAX stitch count runs past the end of the file</source>
        <translation>MAX 的针数超出了文件末尾</translation>
    </message>
    <message>
        <source>file is too short to hold a NEW design</source>
        <translation>文件太短，不是 NEW 版带</translation>
    </message>
    <message>
        <source>the PEC stitch list starts past the end of the file</source>
        <translation>PEC 针迹列表的起点超出了文件末尾</translation>
    </message>
    <message>
        <source>file is too short to hold a PHB design</source>
        <translation>文件太短，不是 PHB 版带</translation>
    </message>
    <message>
        <source>the PHB colour count runs past the end of the file</source>
        <translation>PHB 的颜色数超出了文件末尾</translation>
    </message>
    <message>
        <source>the PHB header points outside the file</source>
        <translation>PHB 文件头指向文件之外</translation>
    </message>
    <message>
        <source>file is too short to hold a PHC design</source>
        <translation>文件太短，不是 PHC 版带</translation>
    </message>
    <message>
        <source>the PHC colour count runs past the end of the file</source>
        <translation>PHC 的颜色数超出了文件末尾</translation>
    </message>
    <message>
        <source>the PHC header points outside the file</source>
        <translation>PHC 文件头指向文件之外</translation>
    </message>
    <message>
        <source>file is too short to hold an SPX design</source>
        <translation>文件太短，不是 SPX 版带</translation>
    </message>
    <message>
        <source>an Ogg audio file (Speex), not a Pfaff SPX design</source>
        <translation>这是 Ogg 音频文件（Speex），不是 Pfaff SPX 版带</translation>
    </message>
    <message>
        <source>file is too short to hold an STC design</source>
        <translation>文件太短，不是 STC 版带</translation>
    </message>
    <message>
        <source>usage: hoopscope-properties FILE...</source>
        <translation>用法：hoopscope-properties 文件...</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>a NUL byte: this is not a text file</source>
        <translation>含有 NUL 字节：这不是文本文件</translation>
    </message>
    <message>
        <source>bytes that are not %1 text</source>
        <translation>含有不是 %1 文本的字节</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>该行超过 %1 字节</translation>
    </message>
    <message>
        <source>field %1 is longer than %2 bytes</source>
        <translation>第 %1 个字段超过 %2 字节</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder everyone may write to; it is not followed</source>
        <translation>%1 是其他用户放在人人可写文件夹中的链接，不跟随该链接</translation>
    </message>
    <message>
        <source>the company logo is left out of the sheet: %1</source>
        <translation>页面中略去了公司图标：%1</translation>
    </message>
</context>
<context>
    <name>hoop::AboutWindow</name>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source> (running on Qt %1)</source>
        <translation>（运行于 Qt %1）</translation>
    </message>
    <message>
        <source>编译环境：%1, %2, %3 (%4)</source>
        <translation>编译环境：%1, %2, %3 (%4)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Hoopscope is written for embroidery shops and digitisers who want to look through their designs quickly: browse a folder, see a design as it will sew, give it real thread colours and price the work. Suggestions and bug reports are welcome on the home page. The program is free of charge; please pass it on only as it is, unaltered.</source>
        <translation>Hoopscope 为希望快速查看版带的绣花厂和打版师而写：浏览文件夹，看到版带绣出来的样子，配上真实的线色，并为绣花计价。欢迎在主页上提出建议和报告问题。本软件免费使用；转发时请保持原样，不要修改。</translation>
    </message>
    <message>
        <source>当前版本：V%1;</source>
        <translation>当前版本：V%1;</translation>
    </message>
    <message>
        <source>更新新日期：%1;</source>
        <translation>更新新日期：%1;</translation>
    </message>
    <message>
        <source>作者：the Hoopscope developers</source>
        <translation>作者：the Hoopscope developers</translation>
    </message>
    <message>
        <source>致谢：Qt, Mesa, libjpeg-turbo, zlib and libgsf; the sample design comes from the Embroidermodder project.</source>
        <translation>致谢：Qt, Mesa, libjpeg-turbo, zlib and libgsf; the sample design comes from the Embroidermodder project.</translation>
    </message>
    <message>
        <source>建议和问题：please write to us through the home page.</source>
        <translation>建议和问题：please write to us through the home page.</translation>
    </message>
    <message>
        <source>No web browser could open the home page %1.</source>
        <translation>没有可以打开主页 %1 的浏览器。</translation>
    </message>
</context>
<context>
    <name>hoop::AppPaths</name>
    <message>
        <source>There is no home folder to keep the settings in (HOME is not set and the user has no home in the password database).</source>
        <translation>没有可以保存设置的主文件夹（未设置 HOME，密码数据库中也没有该用户的主文件夹）。</translation>
    </message>
    <message>
        <source>There is no home folder for the viewer&apos;s private runtime folder.</source>
        <translation>没有主文件夹，无法创建 Hoopscope 的私有运行文件夹。</translation>
    </message>
</context>
<context>
    <name>hoop::ChartBox</name>
    <message>
        <source>Thread chart</source>
        <translation>色卡</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>色号</source>
        <translation>色号</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>色号</translation>
    </message>
    <message>
        <source>找色号：</source>
        <translation>找色号：</translation>
    </message>
    <message>
        <source>The thread chart %1 could not be read: %2</source>
        <translation>无法读取色卡 %1：%2</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>hoop::ColourPanel</name>
    <message>
        <source>A colour-sequence file holds at most %1 colours; this design has %2.</source>
        <translation>色序文件最多只能保存 %1 个颜色；这个版带有 %2 个。</translation>
    </message>
    <message>
        <source>文件对应的色序文件已存在，是否替换？</source>
        <translation>文件对应的色序文件已存在，是否替换？</translation>
    </message>
    <message>
        <source>The colour sequence could not be saved: %1</source>
        <translation>无法保存色序：%1</translation>
    </message>
    <message>
        <source>色序文件已经保存在DST文档同一文件夹下，重新载入DST档便可</source>
        <translation>色序文件已经保存在DST文档同一文件夹下，重新载入DST档便可</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>载入edr色序</source>
        <translation>载入edr色序</translation>
    </message>
    <message>
        <source>Embird色序文件(.edr) (*.edr)</source>
        <translation>Embird色序文件(.edr) (*.edr)</translation>
    </message>
    <message>
        <source>%1 was not applied: %2</source>
        <translation>未应用 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>Applied the %n colour(s) of %1; save the colour sequence to keep them.</source>
        <translation>
            <numerusform>已应用 %1 的 %n 个颜色；保存色序后才会保留。</numerusform>
        </translation>
    </message>
    <message>
        <source>线色</source>
        <translation>线色</translation>
    </message>
    <message>
        <source>换色</source>
        <translation>换色</translation>
    </message>
    <message>
        <source>取色时隐藏</source>
        <translation>取色时隐藏</translation>
    </message>
    <message>
        <source>保存hsq色序</source>
        <translation>保存hsq色序</translation>
    </message>
    <message>
        <source>The colour to match; double-click to put it into the palette</source>
        <translation>要配对的颜色；双击放入调色板</translation>
    </message>
    <message>
        <source>The view&apos;s background; double-click to choose it</source>
        <translation>视图背景；双击选择颜色</translation>
    </message>
    <message>
        <source>Pick a colour anywhere on the screen</source>
        <translation>在屏幕上任意位置取色</translation>
    </message>
    <message>
        <source>Hide this window while picking</source>
        <translation>取色时隐藏本窗口</translation>
    </message>
    <message>
        <source>配对</source>
        <translation>配对</translation>
    </message>
    <message>
        <source>List the chart&apos;s threads closest to colour 1 first</source>
        <translation>按与颜色1的接近程度排列色卡中的线色</translation>
    </message>
    <message>
        <source>屏幕取色：</source>
        <translation>屏幕取色：</translation>
    </message>
    <message>
        <source>Select a colour section in the list on the right, then double-click the palette entry to give it.</source>
        <translation>请先在右边列表中选择一个色段，再双击调色板中的颜色把它赋给该色段。</translation>
    </message>
    <message>
        <source>Palette colour %1</source>
        <translation>调色板颜色 %1</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
</context>
<context>
    <name>hoop::ColourSwatch</name>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>红 %1，绿 %2，蓝 %3</translation>
    </message>
</context>
<context>
    <name>hoop::CommandBar</name>
    <message>
        <source>打开版带文件</source>
        <translation>打开版带文件</translation>
    </message>
    <message>
        <source>保存高清仿真图</source>
        <translation>保存高清仿真图</translation>
    </message>
    <message>
        <source>上一文件(←)</source>
        <translation>上一文件(←)</translation>
    </message>
    <message>
        <source>下一文件(→)</source>
        <translation>下一文件(→)</translation>
    </message>
    <message>
        <source>浏览器</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>放大(+)</source>
        <translation>放大(+)</translation>
    </message>
    <message>
        <source>缩小(-)</source>
        <translation>缩小(-)</translation>
    </message>
    <message>
        <source>实际大小(1)</source>
        <translation>实际大小(1)</translation>
    </message>
    <message>
        <source>满屏显示(0)</source>
        <translation>满屏显示(0)</translation>
    </message>
    <message>
        <source>测量(M)</source>
        <translation>测量(M)</translation>
    </message>
    <message>
        <source>仿真(T)</source>
        <translation>仿真(T)</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>针迹点(.)</source>
        <translation>针迹点(.)</translation>
    </message>
    <message>
        <source>机器功能</source>
        <translation>机器功能</translation>
    </message>
    <message>
        <source>慢速显示(shift+R)</source>
        <translation>慢速显示(shift+R)</translation>
    </message>
    <message>
        <source>home</source>
        <translation>home</translation>
    </message>
    <message>
        <source>pageup</source>
        <translation>pageup</translation>
    </message>
    <message>
        <source>pagedown</source>
        <translation>pagedown</translation>
    </message>
    <message>
        <source>end</source>
        <translation>end</translation>
    </message>
    <message>
        <source>布底</source>
        <translation>布底</translation>
    </message>
    <message>
        <source>色序</source>
        <translation>色序</translation>
    </message>
    <message>
        <source>屏幕截图</source>
        <translation>屏幕截图</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>编辑版带</source>
        <translation>编辑版带</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>主页</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>hoop::CompanyDialog</name>
    <message>
        <source>Pictures (%1)</source>
        <translation>图片 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>设置公司信息</source>
        <translation>设置公司信息</translation>
    </message>
    <message>
        <source>50x50像素，自己裁一下</source>
        <translation>50x50像素，自己裁一下</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>公司名称：</source>
        <translation>公司名称：</translation>
    </message>
    <message>
        <source>网址：</source>
        <translation>网址：</translation>
    </message>
    <message>
        <source>Email：</source>
        <translation>Email：</translation>
    </message>
    <message>
        <source>联系电话：</source>
        <translation>联系电话：</translation>
    </message>
    <message>
        <source>公司图标：</source>
        <translation>公司图标：</translation>
    </message>
    <message>
        <source>The company information could not be saved: %1</source>
        <translation>无法保存公司信息：%1</translation>
    </message>
    <message>
        <source>The logo was not changed: %1</source>
        <translation>公司图标未更改：%1</translation>
    </message>
    <message>
        <source>the settings folder cannot be made</source>
        <translation>无法创建设置文件夹</translation>
    </message>
</context>
<context>
    <name>hoop::ConfigReader</name>
    <message>
        <source>%1 is not a valid %2 (key %3 in section [%4] of %5)</source>
        <translation>%1 不是有效的%2（%5 中 [%4] 节的键 %3）</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>开关值</translation>
    </message>
    <message>
        <source>number</source>
        <translation>数值</translation>
    </message>
</context>
<context>
    <name>hoop::CriteriaPanel</name>
    <message>
        <source>查询条件</source>
        <translation>查询条件</translation>
    </message>
    <message>
        <source>EMB文件</source>
        <translation>EMB文件</translation>
    </message>
    <message>
        <source>DST文件</source>
        <translation>DST文件</translation>
    </message>
    <message>
        <source>是否有亮片</source>
        <translation>是否有亮片</translation>
    </message>
    <message>
        <source>文件名：</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>针数：界于</source>
        <translation>针数：界于</translation>
    </message>
    <message>
        <source>颜色：界于</source>
        <translation>颜色：界于</translation>
    </message>
    <message>
        <source>宽    ：界于</source>
        <translation>宽    ：界于</translation>
    </message>
    <message>
        <source>高    ：界于</source>
        <translation>高    ：界于</translation>
    </message>
    <message>
        <source>至</source>
        <translation>至</translation>
    </message>
    <message>
        <source>之间</source>
        <translation>之间</translation>
    </message>
    <message>
        <source>创建日期：界于</source>
        <translation>创建日期：界于</translation>
    </message>
    <message>
        <source>修改日期：界于</source>
        <translation>修改日期：界于</translation>
    </message>
    <message>
        <source>关键字：</source>
        <translation>关键字：</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>注：关键字和备注只限emb格式</source>
        <translation>注：关键字和备注只限emb格式</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>其他格式</source>
        <translation>其他格式</translation>
    </message>
    <message>
        <source>PES、JEF、EXP、VP3 等其他绣花格式</source>
        <translation>PES、JEF、EXP、VP3 等其他绣花格式</translation>
    </message>
    <message>
        <source>%1：%2是空的，请输入数值。</source>
        <translation>%1：%2是空的，请输入数值。</translation>
    </message>
    <message>
        <source>%1：%2“%3”不是有效的数值。</source>
        <translation>%1：%2“%3”不是有效的数值。</translation>
    </message>
    <message>
        <source>针数</source>
        <translation>针数</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>宽</translation>
    </message>
    <message>
        <source>高</source>
        <translation>高</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>上限</translation>
    </message>
</context>
<context>
    <name>hoop::DesignBrowser</name>
    <message>
        <source>  文件目录：</source>
        <translation>  文件目录：</translation>
    </message>
    <message>
        <source>定位文件</source>
        <translation>定位文件</translation>
    </message>
    <message>
        <source>针数统计</source>
        <translation>针数统计</translation>
    </message>
    <message>
        <source>大图标</source>
        <translation>大图标</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>版带查找</source>
        <translation>版带查找</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>数量：</translation>
    </message>
    <message>
        <source>总针数：</source>
        <translation>总针数：</translation>
    </message>
    <message>
        <source>花样名：</source>
        <translation>花样名：</translation>
    </message>
    <message>
        <source>针数：</source>
        <translation>针数：</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>珠片数：</source>
        <translation>珠片数：</translation>
    </message>
    <message>
        <source>尺寸(mm)：</source>
        <translation>尺寸(mm)：</translation>
    </message>
    <message>
        <source>尺寸(inch)：</source>
        <translation>尺寸(inch)：</translation>
    </message>
    <message>
        <source>文件目录: </source>
        <translation>文件目录: </translation>
    </message>
</context>
<context>
    <name>hoop::DesignListModel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Design Name</source>
        <translation>花样名</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>针数</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Size(inch)</source>
        <translation>尺寸(inch)</translation>
    </message>
    <message>
        <source>Size(mm)</source>
        <translation>尺寸(mm)</translation>
    </message>
    <message>
        <source>Sequins</source>
        <translation>珠片</translation>
    </message>
</context>
<context>
    <name>hoop::DesktopOpener</name>
    <message>
        <source>系统中没有可以打开 %1 的程序。</source>
        <translation>系统中没有可以打开 %1 的程序。</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>没有可以显示文件夹的文件管理器。文件在：
%1</source>
        <translation>没有可以显示文件夹的文件管理器。文件在：
%1</translation>
    </message>
</context>
<context>
    <name>hoop::DetailsPanel</name>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>针数</source>
        <translation>针数</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>珠片</source>
        <translation>珠片</translation>
    </message>
    <message>
        <source>注：双击右边列表即可以打开编辑</source>
        <translation>注：双击右边列表即可以打开编辑</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>色序文件有误（%1），预览使用默认颜色。</source>
        <translation>色序文件有误（%1），预览使用默认颜色。</translation>
    </message>
</context>
<context>
    <name>hoop::DialogSettings</name>
    <message>
        <source>There is no fabric called %1 in the Fabrics folder.</source>
        <translation>Fabrics 文件夹中没有名为 %1 的布底。</translation>
    </message>
    <message>
        <source>(config.ini, key %1 in section [%2])</source>
        <translation>（config.ini 中 [%2] 节的键 %1）</translation>
    </message>
    <message>
        <source>亮片外径</source>
        <translation>亮片外径</translation>
    </message>
    <message>
        <source>亮片内径</source>
        <translation>亮片内径</translation>
    </message>
    <message>
        <source>%1 must be a number of millimetres above 0 and at most %2; %3 is not.</source>
        <translation>%1必须是大于 0、不超过 %2 的毫米数；%3 不是。</translation>
    </message>
    <message>
        <source>%1 (%2 mm) must be smaller than %3 (%4 mm): the hole is inside the sequin.</source>
        <translation>%1（%2 mm）必须小于%3（%4 mm）：孔在亮片里面。</translation>
    </message>
</context>
<context>
    <name>hoop::EditorProgram</name>
    <message>
        <source>No editing program is set.</source>
        <translation>尚未设置编辑软件。</translation>
    </message>
    <message>
        <source>There is no program called %1 on the search path (PATH).</source>
        <translation>搜索路径 (PATH) 中没有名为 %1 的程序。</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a program.</source>
        <translation>%1 是文件夹，不是程序。</translation>
    </message>
    <message>
        <source>%1 is not a program: it is not marked executable.</source>
        <translation>%1 不是程序：它没有可执行权限。</translation>
    </message>
</context>
<context>
    <name>hoop::FabricChooser</name>
    <message>
        <source>显示布底</source>
        <translation>显示布底</translation>
    </message>
    <message>
        <source>布底和颜色</source>
        <translation>布底和颜色</translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Only the first %1 fabrics are listed.</source>
        <translation>只列出了前 %1 个布底。</translation>
    </message>
    <message>
        <source>These fabrics could not be read and are left out:</source>
        <translation>以下布底无法读取，已略过：</translation>
    </message>
    <message>
        <source>There is no folder for config.ini. %1</source>
        <translation>没有可以存放 config.ini 的文件夹。%1</translation>
    </message>
</context>
<context>
    <name>hoop::FabricColourList</name>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Fabrics</source>
        <translation>布底</translation>
    </message>
</context>
<context>
    <name>hoop::FabricImages</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>hoop::FileBytes</name>
    <message>
        <source>file is too large</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>not enough memory to read the file (%1 bytes)</source>
        <translation>内存不足，无法读取文件（%1 字节）</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>the file shrank while it was read (%1 of %2 bytes)</source>
        <translation>读取时文件变小了（%2 字节中的 %1 字节）</translation>
    </message>
</context>
<context>
    <name>hoop::FinderWindow</name>
    <message>
        <source>版带查找工具</source>
        <translation>版带查找工具</translation>
    </message>
    <message>
        <source>版带查找工具 -- [还我钓鱼岛版]</source>
        <translation>版带查找工具 -- [还我钓鱼岛版]</translation>
    </message>
    <message>
        <source>双击打开</source>
        <translation>双击打开</translation>
    </message>
    <message>
        <source>选择要查找的文件夹</source>
        <translation>选择要查找的文件夹</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hoopscope 出品</source>
        <translation>Hoopscope 出品</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>请选择文件夹</source>
        <translation>请选择文件夹</translation>
    </message>
    <message>
        <source>本软件可以免费使用。
如需定制软件或版带打版服务，欢迎与我们联系：%1</source>
        <translation>本软件可以免费使用。
如需定制软件或版带打版服务，欢迎与我们联系：%1</translation>
    </message>
    <message>
        <source>文件路径不正确，请重新输入。</source>
        <translation>文件路径不正确，请重新输入。</translation>
    </message>
    <message>
        <source>无法启动 %1 打开 %2。</source>
        <translation>无法启动 %1 打开 %2。</translation>
    </message>
    <message>
        <source>没有可以打开 %1 的浏览器。</source>
        <translation>没有可以打开 %1 的浏览器。</translation>
    </message>
    <message>
        <source>the folder and window size were not saved: %1</source>
        <translation>文件夹和窗口大小未保存：%1</translation>
    </message>
    <message numerus="yes">
        <source>共找到：%n 个结果</source>
        <translation>
            <numerusform>共找到：%n 个结果</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hoop::InfoBlock</name>
    <message>
        <source>Design Name: </source>
        <translation>花样名：</translation>
    </message>
    <message>
        <source>Stitchs: </source>
        <translation>针数：</translation>
    </message>
    <message>
        <source>Colors: </source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Size(inch): </source>
        <translation>尺寸(inch)：</translation>
    </message>
    <message>
        <source>Size(mm): </source>
        <translation>尺寸(mm)：</translation>
    </message>
    <message>
        <source>Sequins: </source>
        <translation>珠片：</translation>
    </message>
</context>
<context>
    <name>hoop::InfoOverlay</name>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Stitches:</source>
        <translation>针数：</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Sequins:</source>
        <translation>珠片：</translation>
    </message>
    <message>
        <source>Size(mm):</source>
        <translation>尺寸(mm)：</translation>
    </message>
    <message>
        <source>Size(inch):</source>
        <translation>尺寸(inch)：</translation>
    </message>
    <message>
        <source>scale:</source>
        <translation>比例：</translation>
    </message>
</context>
<context>
    <name>hoop::IniFile</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
</context>
<context>
    <name>hoop::MainWindow</name>
    <message>
        <source>保存高清仿真图</source>
        <translation>保存高清仿真图</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>JPEG 图像文件 (*.jpg)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>图像已经保存在剪贴板里了，找个地方粘贴一下就行</source>
        <translation>图像已经保存在剪贴板里了，找个地方粘贴一下就行</translation>
    </message>
    <message>
        <source>未找到编辑软件，请先设置</source>
        <translation>未找到编辑软件，请先设置</translation>
    </message>
    <message>
        <source>The editor %1 could not be started.</source>
        <translation>无法启动编辑软件 %1。</translation>
    </message>
    <message>
        <source>The finder %1 could not be started.</source>
        <translation>无法启动版带查找工具 %1。</translation>
    </message>
    <message>
        <source>No file manager could show %1.</source>
        <translation>没有可以显示 %1 的文件管理器。</translation>
    </message>
    <message>
        <source>No web browser could open the home page %1.</source>
        <translation>没有可以打开主页 %1 的浏览器。</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>它不存在</translation>
    </message>
    <message>
        <source>%1: %2; the design is shown in the default colours</source>
        <translation>%1：%2；版带以默认颜色显示</translation>
    </message>
    <message>
        <source>Passed over designs that could not be opened: %1</source>
        <translation>已跳过无法打开的版带：%1</translation>
    </message>
    <message>
        <source>The report follows when the folder is listed.</source>
        <translation>文件夹列出后再生成统计结果。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no number.</source>
        <translation>“%1”中没有数字。</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>无法保存统计结果：%1</translation>
    </message>
    <message numerus="yes">
        <source>Report saved: %n design(s), %1 yuan</source>
        <translation>
            <numerusform>统计结果已保存：%n 个版带，%1 元</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n design(s) could not be read</source>
        <translation>
            <numerusform>；%n 个版带无法读取</numerusform>
        </translation>
    </message>
    <message>
        <source>The report was saved as %1 but could not be opened.</source>
        <translation>统计结果已保存为 %1，但无法打开。</translation>
    </message>
    <message>
        <source>色序</source>
        <translation>色序</translation>
    </message>
    <message>
        <source>Listing designs: %1 of %2</source>
        <translation>正在列出版带：%1 / %2</translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) of this folder could not be read</source>
        <translation>
            <numerusform>这个文件夹中有 %n 个版带无法读取</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Open a design with Ctrl+O, or drop a design file here.</source>
        <translation>按 Ctrl+O 打开版带，或把版带文件拖到这里。</translation>
    </message>
    <message>
        <source>All embroidery designs (%1)</source>
        <translation>所有绣花版带 (%1)</translation>
    </message>
</context>
<context>
    <name>hoop::OffscreenContext</name>
    <message>
        <source>the picture size must be positive</source>
        <translation>图片尺寸必须大于零</translation>
    </message>
    <message>
        <source>EGL has no platform displays (eglGetPlatformDisplayEXT)</source>
        <translation>EGL 不支持平台显示 (eglGetPlatformDisplayEXT)</translation>
    </message>
    <message>
        <source>no surfaceless EGL display (Mesa&apos;s EGL is needed)</source>
        <translation>没有无表面的 EGL 显示（需要 Mesa 的 EGL）</translation>
    </message>
    <message>
        <source>EGL cannot bind desktop OpenGL</source>
        <translation>EGL 无法绑定桌面 OpenGL</translation>
    </message>
    <message>
        <source>EGL could not create an OpenGL context</source>
        <translation>EGL 无法创建 OpenGL 环境</translation>
    </message>
    <message>
        <source>the offscreen OpenGL context cannot be made current (error %1)</source>
        <translation>无法激活离屏 OpenGL 环境（错误 %1）</translation>
    </message>
    <message>
        <source>OpenGL has no framebuffer objects</source>
        <translation>OpenGL 不支持帧缓冲对象</translation>
    </message>
    <message>
        <source>the picture is larger than OpenGL can draw (%1 pixels a side)</source>
        <translation>图片超过了 OpenGL 能绘制的大小（每边 %1 像素）</translation>
    </message>
    <message>
        <source>the offscreen framebuffer is incomplete (out of memory?)</source>
        <translation>离屏帧缓冲不完整（内存不足？）</translation>
    </message>
</context>
<context>
    <name>hoop::PatternWriter</name>
    <message>
        <source>the design holds too many stitches</source>
        <translation>版带的针数太多</translation>
    </message>
    <message>
        <source>the stitches go beyond any embroidery frame</source>
        <translation>针迹超出了任何绣框的范围</translation>
    </message>
</context>
<context>
    <name>hoop::PlaybackWindow</name>
    <message>
        <source>走针</source>
        <translation>走针</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>慢</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>快</source>
        <translation>快</translation>
    </message>
    <message>
        <source>针数：</source>
        <translation>针数：</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Halt</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>针迹点</source>
        <translation>针迹点</translation>
    </message>
    <message>
        <source>粗线</source>
        <translation>粗线</translation>
    </message>
    <message>
        <source>细线</source>
        <translation>细线</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>无法走针 %1：%2</translation>
    </message>
    <message>
        <source>%1 holds no stitches to play</source>
        <translation>%1 中没有可以走针的针迹</translation>
    </message>
    <message>
        <source>色序：</source>
        <translation>色序：</translation>
    </message>
    <message>
        <source>Go to stitch</source>
        <translation>跳到针数</translation>
    </message>
    <message>
        <source>Go to colour</source>
        <translation>跳到色序</translation>
    </message>
    <message>
        <source>到针：</source>
        <translation>到针：</translation>
    </message>
    <message>
        <source>到色：</source>
        <translation>到色：</translation>
    </message>
</context>
<context>
    <name>hoop::PortalColourPicker</name>
    <message>
        <source>there is no desktop session bus to ask the desktop portal</source>
        <translation>没有桌面会话总线，无法询问桌面门户</translation>
    </message>
    <message>
        <source>the desktop portal could not pick a colour (%1)</source>
        <translation>桌面门户无法取色（%1）</translation>
    </message>
    <message>
        <source>the desktop portal answered without a colour</source>
        <translation>桌面门户没有返回颜色</translation>
    </message>
</context>
<context>
    <name>hoop::PrintPage</name>
    <message>
        <source>公司：</source>
        <translation>公司：</translation>
    </message>
    <message>
        <source>网址：</source>
        <translation>网址：</translation>
    </message>
    <message>
        <source>Email：</source>
        <translation>Email：</translation>
    </message>
    <message>
        <source>电话：</source>
        <translation>电话：</translation>
    </message>
    <message>
        <source>Design:</source>
        <translation>花样：</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Stitches:</source>
        <translation>针数：</translation>
    </message>
    <message>
        <source>Sequins:</source>
        <translation>珠片：</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>比例：</translation>
    </message>
    <message>
        <source>Size(mm):</source>
        <translation>毫米尺寸：</translation>
    </message>
    <message>
        <source>Size(inch):</source>
        <translation>英寸尺寸：</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>颜色：</translation>
    </message>
</context>
<context>
    <name>hoop::PrintWindow</name>
    <message>
        <source>Could not print: %1</source>
        <translation>无法打印：%1</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>位图 (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>The options could not be saved: %1</source>
        <translation>无法保存选项：%1</translation>
    </message>
    <message>
        <source>保存完毕</source>
        <translation>保存完毕</translation>
    </message>
    <message>
        <source>数字中包含非法字符，请重新输入</source>
        <translation>数字中包含非法字符，请重新输入</translation>
    </message>
    <message>
        <source>修改针数</source>
        <translation>修改针数</translation>
    </message>
    <message>
        <source>原针数为：%1 请输入新的针数：</source>
        <translation>原针数为：%1 请输入新的针数：</translation>
    </message>
    <message>
        <source>Hoopscope v3.0--打印系统</source>
        <translation>Hoopscope v3.0--打印系统</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>花样选项</source>
        <translation>花样选项</translation>
    </message>
    <message>
        <source>显示公司信息</source>
        <translation>显示公司信息</translation>
    </message>
    <message>
        <source>显示花样信息</source>
        <translation>显示花样信息</translation>
    </message>
    <message>
        <source>显示颜色</source>
        <translation>显示颜色</translation>
    </message>
    <message>
        <source>显示外框</source>
        <translation>显示外框</translation>
    </message>
    <message>
        <source>仿真效果(不能打印)</source>
        <translation>仿真效果(不能打印)</translation>
    </message>
    <message>
        <source>起针结束点</source>
        <translation>起针结束点</translation>
    </message>
    <message>
        <source>针迹点</source>
        <translation>针迹点</translation>
    </message>
    <message>
        <source>机器码</source>
        <translation>机器码</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>改针数</source>
        <translation>改针数</translation>
    </message>
    <message>
        <source>比例：</source>
        <translation>比例：</translation>
    </message>
    <message>
        <source>实际尺寸</source>
        <translation>实际尺寸</translation>
    </message>
    <message>
        <source>适合纸张</source>
        <translation>适合纸张</translation>
    </message>
    <message>
        <source>指定区域</source>
        <translation>指定区域</translation>
    </message>
    <message>
        <source>选择区域</source>
        <translation>选择区域</translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>文本描述</source>
        <translation>文本描述</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>选择位置</source>
        <translation>选择位置</translation>
    </message>
    <message>
        <source>The current design has no DST file: there is no sheet to print.</source>
        <translation>当前版带没有 DST 文件：没有可打印的内容。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>not a DST file</source>
        <translation>不是 DST 文件</translation>
    </message>
    <message>
        <source>there is no design to print</source>
        <translation>没有可打印的版带</translation>
    </message>
    <message>
        <source>there is no page to save</source>
        <translation>没有可保存的页面</translation>
    </message>
    <message>
        <source>the settings folder cannot be made</source>
        <translation>无法创建设置文件夹</translation>
    </message>
    <message>
        <source>针数太大：最多为 %1，请重新输入</source>
        <translation>针数太大：最多为 %1，请重新输入</translation>
    </message>
    <message>
        <source>比例：%1</source>
        <translation>比例：%1</translation>
    </message>
</context>
<context>
    <name>hoop::PropertiesWindow</name>
    <message>
        <source>Design properties - %1</source>
        <translation>版带属性 - %1</translation>
    </message>
    <message>
        <source>Design properties</source>
        <translation>版带属性</translation>
    </message>
</context>
<context>
    <name>hoop::ReportNotice</name>
    <message>
        <source>Save as…</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>Keep a copy of the report: the next report replaces it.</source>
        <translation>保存统计结果的副本：下次统计会替换它。</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Save the report as</source>
        <translation>统计结果另存为</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2</source>
        <translation>统计结果无法另存为 %1：%2</translation>
    </message>
</context>
<context>
    <name>hoop::SaveFile</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>没有文件名</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>no free temporary file name</source>
        <translation>没有可用的临时文件名</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
</context>
<context>
    <name>hoop::ScreenColourPicker</name>
    <message>
        <source>The screen could not be captured, and %1.</source>
        <translation>无法截取屏幕，并且%1。</translation>
    </message>
</context>
<context>
    <name>hoop::SettingsDialog</name>
    <message>
        <source>开启布底</source>
        <translation>开启布底</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Choose the editing program</source>
        <translation>选择编辑软件</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>a program, or its name on the search path</source>
        <translation>程序路径，或搜索路径中的程序名</translation>
    </message>
    <message>
        <source>版带编辑软件：</source>
        <translation>版带编辑软件：</translation>
    </message>
    <message>
        <source>Follow the system</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>(takes effect at the next start)</source>
        <translation>（下次启动时生效）</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>背景颜色：</source>
        <translation>背景颜色：</translation>
    </message>
    <message>
        <source>布底颜色：</source>
        <translation>布底颜色：</translation>
    </message>
    <message>
        <source>布底名：</source>
        <translation>布底名：</translation>
    </message>
    <message>
        <source>珠片</source>
        <translation>珠片</translation>
    </message>
    <message>
        <source>亮片外径：</source>
        <translation>亮片外径：</translation>
    </message>
    <message>
        <source>(默认5mm)</source>
        <translation>(默认5mm)</translation>
    </message>
    <message>
        <source>亮片内径：</source>
        <translation>亮片内径：</translation>
    </message>
    <message>
        <source>(默认1.5mm)</source>
        <translation>(默认1.5mm)</translation>
    </message>
    <message>
        <source>亮片颜色：</source>
        <translation>亮片颜色：</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>没有保存任何设置。</translation>
    </message>
    <message>
        <source>Nothing was saved: there is no folder for config.ini. %1</source>
        <translation>没有保存任何设置：没有可以存放 config.ini 的文件夹。%1</translation>
    </message>
    <message>
        <source>版带编辑软件</source>
        <translation>版带编辑软件</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>路径正确</source>
        <translation>路径正确</translation>
    </message>
</context>
<context>
    <name>hoop::ShellButtons</name>
    <message>
        <source>没找到dst缩图插件</source>
        <translation>没找到dst缩图插件</translation>
    </message>
    <message>
        <source>没找到dst属性页插件</source>
        <translation>没找到dst属性页插件</translation>
    </message>
    <message>
        <source>没找到emb缩图插件</source>
        <translation>没找到emb缩图插件</translation>
    </message>
    <message>
        <source>关联dst格式</source>
        <translation>关联dst格式</translation>
    </message>
    <message>
        <source>注册dst缩略图</source>
        <translation>注册dst缩略图</translation>
    </message>
    <message>
        <source>注册dst属性页</source>
        <translation>注册dst属性页</translation>
    </message>
    <message>
        <source>注册emb缩略图</source>
        <translation>注册emb缩略图</translation>
    </message>
    <message>
        <source>卸载dst缩略图</source>
        <translation>卸载dst缩略图</translation>
    </message>
    <message>
        <source>卸载dst属性页</source>
        <translation>卸载dst属性页</translation>
    </message>
    <message>
        <source>卸载emb缩略图</source>
        <translation>卸载emb缩略图</translation>
    </message>
    <message>
        <source>%1: done.</source>
        <translation>%1：完成。</translation>
    </message>
    <message>
        <source>本程序成为 DST 文件的默认程序，PES、JEF 等其他绣花格式也可以用本程序打开</source>
        <translation>本程序成为 DST 文件的默认程序，PES、JEF 等其他绣花格式也可以用本程序打开</translation>
    </message>
    <message>
        <source>为 DST、PES、JEF 等所有可读取的绣花格式显示缩略图</source>
        <translation>为 DST、PES、JEF 等所有可读取的绣花格式显示缩略图</translation>
    </message>
    <message>
        <source>为 DST、PES、JEF 等所有可读取的绣花格式加上“版带属性”</source>
        <translation>为 DST、PES、JEF 等所有可读取的绣花格式加上“版带属性”</translation>
    </message>
</context>
<context>
    <name>hoop::StatisticsOptions</name>
    <message>
        <source>统计选项</source>
        <translation>统计选项</translation>
    </message>
    <message>
        <source>1.起步针数：</source>
        <translation>1.起步针数：</translation>
    </message>
    <message>
        <source>之内  起步额(元)：</source>
        <translation>之内  起步额(元)：</translation>
    </message>
    <message>
        <source>2.条件一：针数在</source>
        <translation>2.条件一：针数在</translation>
    </message>
    <message>
        <source>条件二：针数在</source>
        <translation>条件二：针数在</translation>
    </message>
    <message>
        <source>条件三：针数在</source>
        <translation>条件三：针数在</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>保存统计结果</source>
        <translation>保存统计结果</translation>
    </message>
    <message>
        <source>注：如果全按一个价算就只要条件1，把针数设足够大，
否则针数超过设定值按0计算，如果不同针数按不同价格
就设其它条件；统计结果出来后要记得另存哦，亲。</source>
        <translation>注：如果全按一个价算就只要条件1，把针数设足够大，
否则针数超过设定值按0计算，如果不同针数按不同价格
就设其它条件；统计结果出来后要记得另存哦，亲。</translation>
    </message>
    <message>
        <source>～</source>
        <translation>～</translation>
    </message>
    <message>
        <source>之间单价(厘):</source>
        <translation>之间单价(厘):</translation>
    </message>
    <message>
        <source>起步额(元)</source>
        <translation>起步额(元)</translation>
    </message>
    <message>
        <source>条件一 单价(厘)</source>
        <translation>条件一 单价(厘)</translation>
    </message>
    <message>
        <source>条件二 单价(厘)</source>
        <translation>条件二 单价(厘)</translation>
    </message>
    <message>
        <source>条件三 单价(厘)</source>
        <translation>条件三 单价(厘)</translation>
    </message>
</context>
<context>
    <name>hoop::StitchDrawer</name>
    <message>
        <source>OpenGL ran out of memory drawing the design</source>
        <translation>OpenGL 绘制版带时内存不足</translation>
    </message>
</context>
<context>
    <name>hoop::TStructuredStorage</name>
    <message>
        <source>damaged compound file</source>
        <translation>复合文件已损坏</translation>
    </message>
    <message>
        <source>damaged compound file (%1)</source>
        <translation>复合文件已损坏（%1）</translation>
    </message>
    <message>
        <source>cannot read the data</source>
        <translation>无法读取数据</translation>
    </message>
    <message>
        <source>no compound file is open</source>
        <translation>没有打开的复合文件</translation>
    </message>
    <message>
        <source>the file has no readable stream &quot;%1&quot;</source>
        <translation>文件中没有可读取的数据流“%1”</translation>
    </message>
    <message>
        <source>stream &quot;%1&quot; is too large (%2 bytes)</source>
        <translation>数据流“%1”太大（%2 字节）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a storage, not a stream</source>
        <translation>“%1”是存储，不是数据流</translation>
    </message>
    <message>
        <source>stream &quot;%1&quot; ends before its declared size</source>
        <translation>数据流“%1”在声明的大小之前结束</translation>
    </message>
</context>
<context>
    <name>hoop::Tembs</name>
    <message>
        <source>not a DST file (the name must end in .dst)</source>
        <translation>不是 DST 文件（文件名必须以 .dst 结尾）</translation>
    </message>
    <message>
        <source>the design has no colour blocks</source>
        <translation>版带中没有色块</translation>
    </message>
    <message>
        <source>not a colour-sequence file</source>
        <translation>不是色序文件</translation>
    </message>
    <message>
        <source>colour-sequence file ends inside record %1 of %2</source>
        <translation>色序文件在第 %1 条记录（共 %2 条）中结束</translation>
    </message>
    <message>
        <source>the design&apos;s unit of length is not valid</source>
        <translation>版带的长度单位无效</translation>
    </message>
</context>
<context>
    <name>hoop::Thoopscope</name>
    <message>
        <source>no OpenGL context could be made for the view</source>
        <translation>无法为视图创建 OpenGL 环境</translation>
    </message>
    <message>
        <source>This design cannot be drawn: %1</source>
        <translation>无法绘制这个版带：%1</translation>
    </message>
    <message>
        <source>no colour-sequence file</source>
        <translation>没有色序文件</translation>
    </message>
</context>
<context>
    <name>hoop::ThreadGrid</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>%1 (red %2, green %3, blue %4)</source>
        <translation>%1（红 %2，绿 %3，蓝 %4）</translation>
    </message>
</context>
<context>
    <name>hoop::Trendertobmp</name>
    <message>
        <source>cannot create the offscreen OpenGL context: %1</source>
        <translation>无法创建离屏 OpenGL 环境：%1</translation>
    </message>
    <message>
        <source>the design cannot be drawn: %1</source>
        <translation>无法绘制版带：%1</translation>
    </message>
    <message>
        <source>cannot make the offscreen OpenGL context current</source>
        <translation>无法激活离屏 OpenGL 环境</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>内存不足，无法生成图片</translation>
    </message>
</context>
<context>
    <name>hoop::ViewHost</name>
    <message>
        <source>the display platform &quot;%1&quot; cannot show OpenGL windows</source>
        <translation>显示平台“%1”无法显示 OpenGL 窗口</translation>
    </message>
    <message>
        <source>this display offers no OpenGL</source>
        <translation>这个显示器不支持 OpenGL</translation>
    </message>
    <message>
        <source>Designs cannot be drawn here: %1.

The design browser and the finder still work.</source>
        <translation>这里无法绘制版带：%1。

版带浏览器和版带查找工具仍可使用。</translation>
    </message>
</context>
<context>
    <name>hoop::cli</name>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>选项 %1 不带值</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>选项 %1 需要一个值</translation>
    </message>
    <message>
        <source>price the designs of a folder by their stitch counts (the total.txt report)</source>
        <translation>按针数为文件夹中的版带计价（total.txt 统计结果）</translation>
    </message>
    <message>
        <source>save the high-resolution simulation picture of designs as JPEG</source>
        <translation>把版带的高清仿真图保存为 JPEG</translation>
    </message>
    <message>
        <source>draw the design sheet of the print window into a PDF file</source>
        <translation>把打印窗口的版带页面画到 PDF 文件中</translation>
    </message>
    <message>
        <source>usage: hoop COMMAND [OPTIONS] FILE...</source>
        <translation>用法：hoop 命令 [选项] 文件...</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>&apos;hoop COMMAND --help&apos; explains a command; &apos;hoop --version&apos; says the version.</source>
        <translation>“hoop 命令 --help”可查看命令说明；“hoop --version”显示版本。</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>hoop-draw runs the drawing commands of hoop; call them as &apos;hoop COMMAND&apos;.</source>
        <translation>hoop-draw 执行 hoop 的绘图命令；请用“hoop 命令”调用。</translation>
    </message>
    <message>
        <source>usage: hoop-draw COMMAND [OPTIONS] FILE...</source>
        <translation>用法：hoop-draw 命令 [选项] 文件...</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is done by %2, which is not installed beside hoop in %3</source>
        <translation>“%1”由 %2 执行，但它没有安装在 %3 中 hoop 的旁边</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>无法启动 %1：%2</translation>
    </message>
    <message>
        <source>%1 takes %2, not &apos;%3&apos;</source>
        <translation>%1 需要 %2，而不是“%3”</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number of millimetres (digits and &apos;.&apos;)</source>
        <translation>%1：“%2”不是毫米数（数字和“.”）</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a date (YYYY-MM-DD)</source>
        <translation>%1：“%2”不是日期 (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>%1: the first bound of &apos;%2&apos; is above the second</source>
        <translation>%1：“%2”的下限大于上限</translation>
    </message>
    <message>
        <source>Try &apos;hoop find --help&apos; for more information.</source>
        <translation>运行“hoop find --help”查看更多信息。</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>没有给出文件夹</translation>
    </message>
    <message>
        <source>give exactly one folder</source>
        <translation>请只给出一个文件夹</translation>
    </message>
    <message>
        <source>unknown code page &apos;%1&apos;</source>
        <translation>未知代码页“%1”</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>不是文件夹</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>没有这个文件夹</translation>
    </message>
    <message>
        <source>%1: %2 (skipped)</source>
        <translation>%1：%2（已跳过）</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>无法写出结果</translation>
    </message>
    <message>
        <source>no file given</source>
        <translation>没有给出文件</translation>
    </message>
    <message>
        <source>give one folder</source>
        <translation>请给出一个文件夹</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 The defaults are used.</source>
        <translation>%1 将使用默认设置。</translation>
    </message>
    <message>
        <source>%1; the defaults are used</source>
        <translation>%1；将使用默认设置</translation>
    </message>
    <message>
        <source>give one design and -o SHEET.pdf</source>
        <translation>请给出一个版带和 -o 页面.pdf</translation>
    </message>
    <message>
        <source>%1 and %2 cannot both be given</source>
        <translation>%1 和 %2 不能同时使用</translation>
    </message>
    <message>
        <source>--stitches takes a whole number from 0 to 2147483647</source>
        <translation>--stitches 需要 0 到 2147483647 之间的整数</translation>
    </message>
    <message>
        <source>unknown paper %1 (A4, A3, A5, Letter, Legal)</source>
        <translation>未知纸张 %1（A4、A3、A5、Letter、Legal）</translation>
    </message>
    <message>
        <source>%1: %2; the default colours are used</source>
        <translation>%1：%2；将使用默认颜色</translation>
    </message>
    <message>
        <source>config.ini: [%1] %2 = %3 is not a colour; the default is used</source>
        <translation>config.ini：[%1] %2 = %3 不是颜色；将使用默认值</translation>
    </message>
    <message>
        <source>%1: %2; defaults are used</source>
        <translation>%1：%2；将使用默认设置</translation>
    </message>
    <message>
        <source>--size takes a whole number from 1 to %1</source>
        <translation>--size 需要 1 到 %1 之间的整数</translation>
    </message>
    <message>
        <source>no design given</source>
        <translation>没有给出版带</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>give one design and one picture, or -o DIR and designs</source>
        <translation>请给出一个版带和一个图片，或者 -o 文件夹和多个版带</translation>
    </message>
    <message>
        <source>%1: another design of the same name was already saved as %2; skipped</source>
        <translation>%1：另一个同名版带已经保存为 %2；已跳过</translation>
    </message>
    <message>
        <source>%1: %2; the preview is drawn in the default colours</source>
        <translation>%1：%2；预览图使用默认颜色</translation>
    </message>
    <message>
        <source>cannot use &apos;%1&apos; as the preview folder</source>
        <translation>无法使用“%1”作为预览图文件夹</translation>
    </message>
    <message>
        <source>the design carries no preview picture</source>
        <translation>版带中没有预览图</translation>
    </message>
    <message>
        <source>the size must be a whole number from 1 to %1</source>
        <translation>尺寸必须是 1 到 %1 之间的整数</translation>
    </message>
    <message>
        <source>give one design and one output file</source>
        <translation>请给出一个版带和一个输出文件</translation>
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
        <translation>用法：hoop info [--records] [--codepage 名称] 文件...

为每个文件输出一个 JSON 对象，每行一个，描述查看器在载入文件（hoop 能读的任何针迹格式：见
hoop --help）及其旁边的 .hsq 色序文件（如有）后、比例为 1 时所持有的版带：
  {&quot;file&quot;, &quot;loaded&quot;: true, &quot;format&quot;, &quot;stitches&quot;, &quot;colors&quot;, &quot;sequins&quot;, &quot;width&quot;, &quot;height&quot;
   （毫米）, &quot;scale&quot;, &quot;colorcard&quot;, &quot;rect&quot;: [left, top, right, bottom], &quot;first&quot;: [x, y],
   &quot;last&quot;: [x, y],
   &quot;blocks&quot;: [{&quot;color_index&quot;, &quot;color&quot;, &quot;colorname&quot;, &quot;sequin&quot;, &quot;points&quot;, &quot;first&quot;, &quot;last&quot;}]}
位置以模型单位（0.283465 毫米）表示，从版带中心算起，y 轴向下；&quot;color&quot; 是线色的数值，
红色在低字节。&quot;format&quot; 是读取文件所用的格式（文件名与内容不符时按内容）。无法读取的文件输出
{&quot;file&quot;, &quot;loaded&quot;: false, &quot;error&quot;}。色序文件无法应用时，仍然描述版带，并由 &quot;colorfile_error&quot;
说明原因。不是 UTF-8 的路径（GBK 文件名）在 &quot;file&quot; 中按代码页解码写出，并在 &quot;file_bytes&quot;
中按 URI 路径的百分号编码原样写出：字母、数字和 -._~!$&amp;&apos;()*+,;=:@/ 保持不变，其他每个字节
写成 %XX（GBK 字节 C4 E3 写成 &quot;%C4%E3&quot;）。

选项：
  --records        增加 &quot;records&quot;: [[x, y, &quot;类型&quot;], ...]，按文件顺序列出文件编码的每条记录：
                   x 和 y 以 0.1 毫米为单位，从文件自己的原点算起，y 轴向下；类型为 stitch、
                   jump、trim、color、stop、sequin、sequin_mode 或 end
  --codepage 名称  色序文件中文字的代码页，以及不是 UTF-8 的文件名的代码页（默认 GBK）

退出状态：0 表示所有文件都已读取，1 表示有文件读取失败，2 表示用法错误。
</translation>
    </message>
    <message>
        <source>describe designs as the viewer holds them (one JSON object per file)</source>
        <translation>按查看器读入的样子描述版带（每个文件一个 JSON 对象）</translation>
    </message>
    <message>
        <source>what the finder reads from design files, and their previews</source>
        <translation>版带查找工具从版带文件中读取的信息，以及预览图</translation>
    </message>
    <message>
        <source>search a folder tree for designs, as the finder does</source>
        <translation>像版带查找工具一样在文件夹树中查找版带</translation>
    </message>
    <message>
        <source>draw the file manager&apos;s thumbnail of a design (PNG)</source>
        <translation>画出文件管理器使用的版带缩略图（PNG）</translation>
    </message>
    <message>
        <source>Tools for machine-embroidery designs.</source>
        <translation>机绣版带工具。</translation>
    </message>
    <message>
        <source>Formats read, by the extension in any case (the content decides where it is sure):</source>
        <translation>可读取的格式，按扩展名识别，不区分大小写（内容可以确定格式时以内容为准）：</translation>
    </message>
    <message>
        <source>Wilcom EMB (.emb): summary, find and thumbnail</source>
        <translation>Wilcom EMB (.emb)：summary、find 和 thumbnail</translation>
    </message>
    <message>
        <source>--type takes format names such as pes,jef</source>
        <translation>--type 需要格式名称，例如 pes,jef</translation>
    </message>
    <message>
        <source>--type: no format is called &apos;%1&apos; (see hoop --help)</source>
        <translation>--type：没有名为“%1”的格式（见 hoop --help）</translation>
    </message>
    <message>
        <source>not a design of a format read</source>
        <translation>不是可读取格式的版带</translation>
    </message>
    <message>
        <source>not a design file of a format read (see hoop --help)</source>
        <translation>不是可读取格式的版带文件（见 hoop --help）</translation>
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
        <translation>用法：hoop render [--size N] 版带 输出.jpg
      hoop render [--size N] -o 文件夹 版带...

像查看器的“保存高清仿真图”一样，把版带（`hoop --help` 列出的任何格式）的高清仿真图保存为
JPEG（质量 100）：版带按实际尺寸的 8 倍绘制，并缩放到较长边不超过 3000 像素；线色取自版带
文件（或版带旁边的 .hsq 文件），背景色和珠片颜色取自 config.ini（[general] backcolor、
[sequin] sequincolor），另加其中的署名行（[render] credit1..credit3）。不需要显示器。

选项：
  --size N     较长边的像素数，代替 3000（1 到 8192）
  -o 文件夹    每个版带在“文件夹”中写出一张图片，以版带命名（会创建该文件夹）

退出状态：0 表示所有图片都已写出，1 表示有图片失败，2 表示用法错误。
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
        <translation>用法：hoop summary [--preview 文件夹] [--codepage 名称] 文件...

为每个文件输出一个 JSON 对象，每行一个，包含版带查找工具从中读取的信息：
  {&quot;file&quot;, &quot;type&quot;: &quot;DST&quot;|&quot;EMB&quot;|&quot;PES&quot;|..., &quot;stitches&quot;, &quot;colors&quot;, &quot;width&quot;, &quot;height&quot;
   （毫米）, &quot;sequins&quot;}
EMB 文件另有 &quot;title&quot;、&quot;subject&quot;、&quot;author&quot;、&quot;keywords&quot;、&quot;comments&quot;，以及文件所带图片的
&quot;preview&quot;: [宽, 高]（没有图片时为 [0, 0]）。
EMB 中不是有效数值的针数（该字段为 0xFF 字节）输出为 null。
&quot;type&quot; 是格式简称的大写（`hoop --help` 列出所有格式）；DST 和 EMB 以外格式的计数与查看器的
规则相同：针数为落针位置数，颜色为实际缝制的线色段数，尺寸为落针位置的范围。
不是 UTF-8 的路径（GBK 文件名）在 &quot;file&quot; 中按代码页解码写出，并在 &quot;file_bytes&quot; 中按 URI
路径的百分号编码原样写出：字母、数字和 -._~!$&amp;&apos;()*+,;=:@/ 保持不变，其他每个字节写成 %XX
（GBK 字节 C4 E3 写成 &quot;%C4%E3&quot;）。
无法读取的文件仍输出其全零记录，并由 &quot;error&quot; 说明原因；EMB 摘要或预览图损坏时另加
&quot;summary_error&quot; 或 &quot;preview_error&quot;，针迹文件旁边的 .hsq 文件损坏时（使用 --preview）另加
&quot;colorfile_error&quot;，预览图无法写出时另加 &quot;preview_error&quot;。这些问题都会同时在标准错误输出中
说明，并使退出状态为 1。

选项：
  --preview 文件夹  同时把每个文件的预览图写到“文件夹/&lt;文件名&gt;.png”：针迹文件为版带查找工具
                    196 x 196 的线条图（使用其旁边 .hsq 文件的颜色，否则用文件自己的颜色），
                    EMB 文件为其所带的图片
  --codepage 名称   EMB 摘要文字的代码页，以及不是 UTF-8 的文件名的代码页（默认 GBK）

退出状态：0 表示所有文件都已读取，1 表示遇到了问题，2 表示用法错误。
</translation>
    </message>
    <message>
        <source>MIN:MAX</source>
        <translation>最小:最大</translation>
    </message>
    <message>
        <source>FROM:TO (YYYY-MM-DD:YYYY-MM-DD)</source>
        <translation>起:止（YYYY-MM-DD:YYYY-MM-DD）</translation>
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
        <translation>用法：hoop find 文件夹 [选项]

像版带查找工具窗口一样，在“文件夹”及其子文件夹中查找满足所有给定条件的版带（EMB 以及
`hoop --help` 列出的所有格式），并按文件夹列出的顺序，每行输出一个结果的路径（“文件夹”按原样，后接
文件在其下的路径）。

选项：
  --dst, --emb          只找这些文件类型（扩展名不区分大小写）
  --type 列表           只找这些格式，用逗号分隔的简称（`--type pes,jef,dst`；emb 也算一种）；
                        同时给出 --dst 或 --emb 时也包括它们。不给任何类型选项：所有可读取的格式
  --name 文本           不含扩展名的文件名包含“文本”（不区分大小写）
  --stitches 最小:最大  针数在“最小”和“最大”之间，两端都包括
  --colors 最小:最大    颜色数在“最小”和“最大”之间
  --width 最小:最大     宽度（毫米）在“最小”和“最大”之间（小数点用“.”）
  --height 最小:最大    高度（毫米）在“最小”和“最大”之间
  --sequins             至少有一个珠片的版带（EMB 版带从不含珠片）
  --keyword 文本        EMB 关键字包含“文本”（不区分大小写；其他文件从不匹配）
  --comment 文本        EMB 备注包含“文本”（不区分大小写；其他文件从不匹配）
  --created 起:止       创建日期在“起”和“止”两天之间（YYYY-MM-DD，UTC，两端都包括）
  --modified 起:止      最后修改日期在“起”和“止”两天之间
  --codepage 名称       EMB 关键字和备注的代码页（默认 GBK）
  --json                像 `hoop summary` 一样输出每个结果：每行一个 JSON 对象
                        （供程序使用的安全形式：名称带引号，换行符也会转义）
  -0, --null            每个路径以 NUL 字节结尾而不是换行，与 `find -print0` 相同，
                        适用于含换行符的文件名

只有在某个条件需要文件内容时才会打开文件。需要读取却无法读取的文件，以及无法读取的文件夹，
会被跳过，并在标准错误输出中列出。

退出状态：0 表示查找已完成（没有找到任何结果也是 0），1 表示有文件或文件夹被跳过，
2 表示用法错误或文件夹不存在。
</translation>
    </message>
    <message>
        <source>--json and --null cannot be used together</source>
        <translation>--json 和 --null 不能同时使用</translation>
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
        <translation>用法：hoop print 版带 -o 页面.pdf [选项]

把查看器打印窗口中的版带页面（版带可以是 `hoop --help` 列出的任何格式）画到一页 PDF 中：
公司信息、花样信息、文本描述、线色以及以彩色针迹线表示的版带。选项默认采用打印窗口中保存的
设置（config.ini 的 [printer] 节）；公司信息来自 [companyinfo]，公司图标来自设置文件夹中的
companylogo.bmp。线色取自版带文件，或版带旁边的 .hsq 文件。不需要显示器。

选项：
  -o, --output 文件       要写出的 PDF 文件
  --fit                   适合纸张（版带大于 555 x 640 时缩小）
  --actual                实际尺寸（比例 1）
                          （默认：版带大于上述尺寸时适合纸张，否则实际尺寸）
  --header, --no-header   公司信息
  --info, --no-info       花样信息
  --colors, --no-colors   线色色块
  --border, --no-border   版带上方的横线
  --shading, --no-shading 以仿真线迹绘制针迹
  --marks, --no-marks     标出第一针和最后一针的位置
  --text 文本             文本描述（“文本”中的换行另起一行）
  --stitches N            打印的针数，代替版带的针数
  --paper 名称            A4（默认）、A3、A5、Letter 或 Legal

超过 4000000 针的版带会被拒绝（页面无法显示这么多针）。无法读取的公司图标会被略去，
并在标准错误输出中说明原因。

退出状态：0 表示页面已写出，1 表示版带无法读取、针数过多或页面无法写出（此时不会留下
PDF），2 表示用法错误。
</translation>
    </message>
    <message>
        <source>%1: %2 stitches are more than a sheet can draw (at most %3)</source>
        <translation>%1：%2 针超出了页面能绘制的针数（最多 %3 针）</translation>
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
        <translation>用法：hoop price [--start N:金额] [--up-to H:单价]... [-o 文件] 文件夹

按针数为“文件夹”中的版带（`hoop --help` 列出的所有格式，与查看器的浏览器列出的相同）计价，
并写出查看器保存为 total.txt 的统计结果：按目录顺序每个版带一行（尺寸、针数、单价、金额），
以及版带数量、总针数和总金额；采用固定宽度的列（一个汉字占两列），行尾为 CRLF，使用区域设置的
字符集（LC_ALL、LC_CTYPE、LANG；C 区域设置时为 UTF-8），或 config.ini 指定的代码页
（[general] reportcodepage）。不是 UTF-8 的文件名按 [general] codepage（GBK）读取。

选项：
  --start N:金额     不超过 N 针的版带收“金额”元（默认 0:0）
  --up-to H:单价     下一个针数区间，从上一个区间结束处开始（第一个从 N 开始），到 H 针为止
                     （不包括 H），每针“单价”厘（千分之一元）；最多三个，H 按从小到大的顺序给出，
                     每个 H 都要大于其区间的起点。
                     不在任何区间内的针数收费为 0。
  -o, --output 文件  把统计结果写入“文件”（整体替换），而不是标准输出
  --codepage 名称    统计结果使用的代码页（旧的 Windows 电脑用 GBK），代替区域设置或
                     config.ini 中的设置

针数是整数；金额和单价可以用“.”或当前区域设置的小数点，统计结果中的小数使用区域设置的
小数点（LC_ALL、LC_NUMERIC、LANG），与查看器相同。无法读取的版带在其行中注明（“无法读取”），
不计入总数。

退出状态：0 表示统计结果已写出且所有版带都已读取；1 表示文件夹无法列出、有版带无法读取
（统计结果仍会写出）或结果无法写出；2 表示用法错误。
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
        <translation>用法：hoop thumbnail [-s SIZE] INPUT OUTPUT

把版带 INPUT（`hoop --help` 列出的任何格式，或 EMB）的缩略图写成 PNG 文件 OUTPUT，供文件管理器
作为缩略图程序调用：针迹版带以线条（查找工具的预览）画在白底上，SIZE x SIZE 像素，使用旁边
.hsq 文件的线色，否则使用文件自己的线色；EMB 版带给出其中自带的图片，缩放到 SIZE。文件
类型先按开头的字节判断（EMB 文件是复合文件），再按扩展名判断，最后按内容判断。INPUT 可以是
路径，也可以是 file:// URI。

选项：
  -s, --size SIZE  最长边的像素数，1 到 1024（默认 128）

退出状态：写出 OUTPUT 时为 0；版带无法读取、EMB 文件没有图片或 OUTPUT 无法写入时为 1
（此时 OUTPUT 保持原样）；用法错误时为 2。
</translation>
    </message>
</context>
<context>
    <name>hoop::desktop</name>
    <message>
        <source>%1 was not found in %2.</source>
        <translation>在 %2 中没找到 %1。</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>cannot mark %1 executable: %2</source>
        <translation>无法将 %1 设为可执行：%2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
</context>
<context>
    <name>hoopscope</name>
    <message>
        <source>Settings are neither read nor saved: %1</source>
        <translation>设置既不会被读取也不会被保存：%1</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number</source>
        <translation>%1：“%2”不是整数</translation>
    </message>
    <message>
        <source>--start wants N:AMOUNT (whole stitches, then yuan), not &apos;%1&apos;</source>
        <translation>--start 需要 针数:金额（整数针数，然后是元），而不是“%1”</translation>
    </message>
    <message>
        <source>at most three --up-to ranges</source>
        <translation>最多三个 --up-to 区间</translation>
    </message>
    <message>
        <source>--up-to wants H:PRICE (whole stitches, then li a stitch), not &apos;%1&apos;</source>
        <translation>--up-to 需要 针数:单价（整数针数，然后是每针的厘数），而不是“%1”</translation>
    </message>
    <message>
        <source>there is no picture to save</source>
        <translation>没有可保存的图片</translation>
    </message>
    <message>
        <source>the JPEG encoder failed: %1</source>
        <translation>JPEG 编码失败：%1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be checked: %2</source>
        <translation>无法检查文件夹 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 不是文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user.</source>
        <translation>文件夹 %1 属于其他用户。</translation>
    </message>
    <message>
        <source>Other users may write to the folder %1.</source>
        <translation>其他用户可以写入文件夹 %1。</translation>
    </message>
    <message>
        <source>There is no home folder to register the programs in.</source>
        <translation>没有可以注册程序的主文件夹。</translation>
    </message>
    <message>
        <source>The programs&apos; folder name is not UTF-8 text, so desktop entries cannot name it: move the programs to a folder with such a name.</source>
        <translation>程序所在文件夹的名称不是 UTF-8 文本，桌面文件无法写出它：请把程序移到名称为 UTF-8 的文件夹。</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 失败：%2</translation>
    </message>
    <message>
        <source>the %1 file ends before the data its header describes</source>
        <translation>%1 文件在其文件头所述的数据之前就结束了</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>没有那个文件或目录</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>权限不够</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>不允许的操作</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>不是目录</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>是一个目录</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>设备上没有空间</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>超出磁盘配额</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>只读文件系统</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>输入/输出错误</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>文件名过长</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>符号链接的层数过多</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>系统中打开的文件过多</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>无法分配内存</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>设备或资源忙</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>文本文件忙</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>无效的跨设备链接</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>目录非空</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>可执行文件格式错误</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>无效的参数</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>没有那个设备或地址</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>没有那个设备</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>资源暂时不可用</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>被中断的系统调用</translation>
    </message>
    <message>
        <source>--up-to %1: the range would end at or below where it starts (%2 stitches); give the ranges in increasing order</source>
        <translation>--up-to %1：该区间的终点不高于起点（%2 针）；请按从小到大的顺序给出区间</translation>
    </message>
</context>
</TS>
