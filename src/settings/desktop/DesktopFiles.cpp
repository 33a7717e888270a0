#include "settings/desktop/DesktopFiles.h"

#include "settings/desktop/DesktopIcons.h"

namespace hoop::desktop {

namespace {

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
    text += "Comment=View Tajima DST embroidery designs as stitches or as sewn thread\n";
    text += "Comment[zh_CN]=以针迹或绣出的线查看田岛 DST 刺绣版带\n";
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
    text += "Keywords=embroidery;stitch;DST;\n";
    text += "Keywords[zh_CN]=刺绣;绣花;版带;针迹;DST;\n";
    text += "MimeType=" + std::string(kDstMimeType) + ";\n";
    return text;
}

std::string thumbnailerEntry(const std::string& programDir, DesignKind kind)
{
    const std::string tool = programPath(programDir, kToolProgram);
    std::string text;
    text += "[Thumbnailer Entry]\n";
    text += "TryExec=" + escapeStringValue(tool) + "\n";
    text += "Exec=" + quoteExecArgument(tool) + " thumbnail -s %s %i %o\n";
    text
        += "MimeType=" + std::string(kind == DesignKind::Dst ? kDstMimeType : kEmbMimeType) + ";\n";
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
    text += "MimeType=" + std::string(kDstMimeType) + ";\n";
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
    text += "Mimetypes=" + std::string(kDstMimeType) + ";\n";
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
