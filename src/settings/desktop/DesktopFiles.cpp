#include "settings/desktop/DesktopFiles.h"

#include "formats/StitchFormat.h"
#include "settings/desktop/DesktopIcons.h"

#include <algorithm>
#include <set>

namespace hoop::desktop {

namespace {

// Text in an XML element or attribute.
std::string xmlText(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A magic string as shared-mime-info reads it: XML-escaped, and bytes outside printable ASCII
// (and the backslash) as octal escapes, which update-mime-database turns back into bytes.
std::string magicValue(std::string_view bytes)
{
    std::string out;
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '"') {
            out += "&quot;";
        } else if (c == '\\' || c < 0x20 || c > 0x7E) {
            const char digits[] = {'\\', static_cast<char>('0' + (c >> 6)),
                static_cast<char>('0' + ((c >> 3) & 7)), static_cast<char>('0' + (c & 7))};
            out.append(digits, sizeof digits);
        } else {
            out += ch;
        }
    }
    return out;
}

// The MIME type of every stitch format other than DST, from the format table. Globs match in
// any case (shared-mime-info's default). An extension two formats share (Barudan and Sunstar
// .dat) is globbed by the first; the viewer tells them apart by content. The magic of a format
// that its first bytes alone prove (no further test) is given too, so a file whose name lies
// is still known. Formats told by neither magic nor content get a low glob weight, so that a
// program with another use for the extension keeps its own files.
std::string otherFormatTypes()
{
    std::string xml;
    std::set<std::string_view> globbed = {"dst"};
    for (const StitchFormat& format : stitchFormats()) {
        if (format.mimeType == kDstMimeType) {
            continue;
        }
        xml += "  <mime-type type=\"" + std::string(format.mimeType) + "\">\n";
        xml += "    <comment>" + xmlText(format.title) + " embroidery design</comment>\n";
        xml += "    <comment xml:lang=\"zh_CN\">" + xmlText(format.title) + " 刺绣版带</comment>\n";
        if (!format.magic.bytes.empty() && format.test == nullptr) {
            xml += "    <magic priority=\"50\">\n";
            xml += "      <match type=\"string\" value=\"" + magicValue(format.magic.bytes)
                + "\" offset=\"" + std::to_string(format.magic.offset) + "\"/>\n";
            xml += "    </magic>\n";
        }
        const std::string weight = format.hasContentTest() ? "" : " weight=\"30\"";
        std::string_view list = format.extensions;
        while (!list.empty()) {
            const std::size_t space = list.find(' ');
            const std::string_view ext = list.substr(0, space);
            if (globbed.insert(ext).second) {
                xml += "    <glob pattern=\"*." + std::string(ext) + "\"" + weight + "/>\n";
            }
            list = space == std::string_view::npos ? std::string_view() : list.substr(space + 1);
        }
        xml += "  </mime-type>\n";
    }
    return xml;
}

// "application/x-tajima-dst;application/x-brother-pes;...": every stitch format, DST first.
std::string stitchTypeList()
{
    std::string list;
    for (const std::string& type : stitchMimeTypes()) {
        list += type + ";";
    }
    return list;
}

std::string programPath(const std::string& programDir, std::string_view name)
{
    std::string path = programDir;
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    path += name;
    return path;
}

std::string mimePackage()
{
    std::string xml;
    xml += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    xml += "<!-- Embroidery design files, as Hoopscope knows them. -->\n";
    xml += "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    xml += "  <mime-type type=\"" + std::string(kDstMimeType) + "\">\n";
    xml += "    <comment>Tajima DST embroidery design</comment>\n";
    xml += "    <comment xml:lang=\"zh_CN\">田岛 DST 刺绣版带</comment>\n";
    xml += "    <acronym>DST</acronym>\n";
    xml += "    <expanded-acronym>Data Stitch Tajima</expanded-acronym>\n";
    xml += "    <icon name=\"application-x-tajima-dst\"/>\n";
    xml += "    <magic priority=\"50\">\n";
    xml += "      <match type=\"string\" value=\"LA:\" offset=\"0\"/>\n";
    xml += "    </magic>\n";
    xml += "    <glob pattern=\"*.dst\"/>\n";
    xml += "  </mime-type>\n";
    xml += otherFormatTypes();
    xml += "  <mime-type type=\"" + std::string(kEmbMimeType) + "\">\n";
    xml += "    <comment>Wilcom EMB embroidery design</comment>\n";
    xml += "    <comment xml:lang=\"zh_CN\">Wilcom EMB 刺绣版带</comment>\n";
    xml += "    <icon name=\"application-x-wilcom-emb\"/>\n";
    xml += "    <sub-class-of type=\"application/x-ole-storage\"/>\n";
    xml += "    <glob pattern=\"*.emb\"/>\n";
    xml += "  </mime-type>\n";
    xml += "</mime-info>\n";
    return xml;
}

std::string viewerEntry(const std::string& programDir)
{
    const std::string viewer = programPath(programDir, kViewerProgram);
    std::string text;
    text += "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Version=1.0\n";
    text += "Name=Hoopscope\n";
    text += "GenericName=Embroidery Design Viewer\n";
    text += "GenericName[zh_CN]=刺绣版带查看器\n";
    text += "Comment=View embroidery designs (DST, PES, JEF, EXP and more) as stitches or as "
            "sewn thread\n";
    text += "Comment[zh_CN]=以针迹或绣出的线查看刺绣版带（DST、PES、JEF、EXP 等）\n";
    text += "Icon=hoopscope\n";
    text += "TryExec=" + escapeStringValue(viewer) + "\n";
    // GLib checks that the program of an Exec line exists before it expands "%%" (so it
    // refuses a program path holding '%'): such a path goes to env as an argument, where the
    // expansion gives the '%' back.
    const std::string envPrefix
        = viewer.find('%') != std::string::npos ? "/usr/bin/env " : std::string();
    text += "Exec=" + envPrefix + quoteExecArgument(viewer) + " %f\n";
    text += "Terminal=false\n";
    text += "Categories=Graphics;Viewer;\n";
    text += "Keywords=embroidery;stitch;DST;PES;JEF;\n";
    text += "Keywords[zh_CN]=刺绣;绣花;版带;针迹;DST;PES;JEF;\n";
    text += "MimeType=" + stitchTypeList() + "\n";
    return text;
}

std::string thumbnailerEntry(const std::string& programDir, DesignKind kind)
{
    const std::string tool = programPath(programDir, kToolProgram);
    std::string text;
    text += "[Thumbnailer Entry]\n";
    text += "TryExec=" + escapeStringValue(tool) + "\n";
    text += "Exec=" + quoteExecArgument(tool) + " thumbnail -s %s %i %o\n";
    text += "MimeType="
        + (kind == DesignKind::Dst ? stitchTypeList() : std::string(kEmbMimeType) + ";") + "\n";
    return text;
}

// A KDE service menu. Written as a hidden application entry (Type=Service with MimeType and
// Actions is not a valid desktop entry; KIO reads either), so desktop-file-validate passes it.
std::string dolphinServiceMenu(const std::string& programDir)
{
    const std::string program = programPath(programDir, kPropertiesProgram);
    const std::string exec = "Exec=" + quoteExecArgument(program) + " %F\n";
    std::string text;
    text += "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=Design properties\n";
    text += "Name[zh_CN]=版带属性\n";
    text += "NoDisplay=true\n";
    text += exec;
    text += "X-KDE-ServiceTypes=KonqPopupMenu/Plugin\n";
    text += "MimeType=" + stitchTypeList() + "\n";
    text += "Actions=designProperties;\n";
    text += "\n";
    text += "[Desktop Action designProperties]\n";
    text += "Name=Design properties\n";
    text += "Name[zh_CN]=版带属性\n";
    text += "Icon=hoopscope\n";
    text += exec;
    return text;
}

std::string nemoAction(const std::string& programDir)
{
    const std::string program = programPath(programDir, kPropertiesProgram);
    std::string text;
    text += "[Nemo Action]\n";
    text += "Active=true\n";
    text += "Name=Design properties\n";
    text += "Name[zh_CN]=版带属性\n";
    text += "Comment=Stitches, colours and size of the design\n";
    text += "Comment[zh_CN]=版带的针数、颜色和尺寸\n";
    text += "Icon-Name=hoopscope\n";
    text += "Exec=" + quoteExecArgument(program, false) + " %F\n";
    text += "Selection=notnone\n";
    text += "Mimetypes=" + stitchTypeList() + "\n";
    return text;
}

} // namespace

std::string escapeStringValue(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string quoteExecArgument(std::string_view argument, bool percentFieldCodes)
{
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            quoted += '\\';
        } else if (c == '%' && percentFieldCodes) {
            quoted += '%';
        }
        quoted += c;
    }
    quoted += '"';
    return escapeStringValue(quoted);
}

std::vector<std::string> stitchMimeTypes()
{
    std::vector<std::string> types = {std::string(kDstMimeType)};
    for (const StitchFormat& format : stitchFormats()) {
        const std::string type(format.mimeType);
        if (std::find(types.begin(), types.end(), type) == types.end()) {
            types.push_back(type);
        }
    }
    return types;
}

DesktopFile mimePackageFile()
{
    return {"mime/packages/hoopscope.xml", mimePackage()};
}

std::vector<DesktopFile> associationFiles(const std::string& programDir)
{
    return {
        mimePackageFile(),
        {"applications/" + std::string(kViewerEntryId), viewerEntry(programDir)},
        {"icons/hicolor/scalable/apps/hoopscope.svg", std::string(applicationIconSvg())},
        {"icons/hicolor/scalable/mimetypes/application-x-tajima-dst.svg",
            std::string(dstIconSvg())},
        {"icons/hicolor/scalable/mimetypes/application-x-wilcom-emb.svg",
            std::string(embIconSvg())},
    };
}

DesktopFile thumbnailerFile(const std::string& programDir, DesignKind kind)
{
    return {std::string("thumbnailers/hoopscope-") + (kind == DesignKind::Dst ? "dst" : "emb")
            + ".thumbnailer",
        thumbnailerEntry(programDir, kind)};
}

std::vector<DesktopFile> propertiesFiles(const std::string& programDir)
{
    return {
        {"kio/servicemenus/hoopscope-properties.desktop", dolphinServiceMenu(programDir), true},
        {"nemo/actions/hoopscope-properties.nemo_action", nemoAction(programDir)},
    };
}

} // namespace hoop::desktop
