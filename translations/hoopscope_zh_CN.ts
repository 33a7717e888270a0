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
        <source>file is too short to hold a design (%1 bytes; at least 523 are needed)</source>
        <translation>文件太短，不是版带（%1 字节；至少需要 523 字节）</translation>
    </message>
    <message>
        <source>file is too large for a design</source>
        <translation>文件太大，不是版带</translation>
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
        <source>当前版本：V4.0;</source>
        <translation>当前版本：V4.0;</translation>
    </message>
    <message>
        <source>更新新日期：2012-10-1;</source>
        <translation>更新新日期：2012-10-1;</translation>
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
        <source>“%1”不是有效的数值。</source>
        <translation>“%1”不是有效的数值。</translation>
    </message>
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
        <source>A sequin diameter must be a number of millimetres above 0 and at most %1; %2 is not (key %3).</source>
        <translation>亮片直径必须是大于 0、最大 %1 的毫米数；%2 不是（键 %3）。</translation>
    </message>
    <message>
        <source>There is no fabric called %1 in the Fabrics folder.</source>
        <translation>Fabrics 文件夹中没有名为 %1 的布底。</translation>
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
        <source>共找到：</source>
        <translation>共找到：</translation>
    </message>
    <message>
        <source> 个结果</source>
        <translation> 个结果</translation>
    </message>
    <message>
        <source>无法启动 %1 打开 %2。</source>
        <translation>无法启动 %1 打开 %2。</translation>
    </message>
    <message>
        <source>系统中没有可以打开 %1 的程序。</source>
        <translation>系统中没有可以打开 %1 的程序。</translation>
    </message>
    <message>
        <source>没有可以打开 %1 的浏览器。</source>
        <translation>没有可以打开 %1 的浏览器。</translation>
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
        <source>DST (.dst) (*.dst)</source>
        <translation>DST (.dst) (*.dst)</translation>
    </message>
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
        <translation>尺寸(mm)：</translation>
    </message>
    <message>
        <source>Size(inch):</source>
        <translation>尺寸(inch)：</translation>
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
    <name>hoop::SecondStart</name>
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
        <source>file is too short to hold a design (%1 bytes; at least 523 are needed)</source>
        <translation>文件太短，不是版带（%1 字节；至少需要 523 字节）</translation>
    </message>
    <message>
        <source>file is too large for a design</source>
        <translation>文件太大，不是版带</translation>
    </message>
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
    <message>
        <source>no design is open</source>
        <translation>没有打开的版带</translation>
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
        <source>describe DST designs as the viewer holds them (one JSON object per file)</source>
        <translation>按查看器读取的方式描述 DST 版带（每个文件一个 JSON 对象）</translation>
    </message>
    <message>
        <source>price the designs of a folder by their stitch counts (the total.txt report)</source>
        <translation>按针数为文件夹中的版带计价（total.txt 统计结果）</translation>
    </message>
    <message>
        <source>what the finder reads from DST and EMB files, and their previews</source>
        <translation>版带查找工具从 DST 和 EMB 文件中读取的信息及其预览图</translation>
    </message>
    <message>
        <source>search a folder tree for DST and EMB designs, as the finder does</source>
        <translation>像版带查找工具一样在文件夹树中查找 DST 和 EMB 版带</translation>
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
        <source>Tools for Tajima DST embroidery designs.</source>
        <translation>Tajima DST 绣花版带工具。</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>&apos;hoop COMMAND --help&apos; explains a command.</source>
        <translation>“hoop 命令 --help”可查看命令说明。</translation>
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
        <source>not a DST file</source>
        <translation>不是 DST 文件</translation>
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
        <source>not a .dst or .emb file</source>
        <translation>不是 .dst 或 .emb 文件</translation>
    </message>
    <message>
        <source>cannot use &apos;%1&apos; as the preview folder</source>
        <translation>无法使用“%1”作为预览图文件夹</translation>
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
</context>
</TS>
