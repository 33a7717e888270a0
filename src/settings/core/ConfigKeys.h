// Every section and key of config.ini that the viewer, the finder and `hoop` read or write,
// with the text form of its value and the value it has when the key is absent or empty.
// Readers and writers name keys through these constants, never through string literals of
// their own (docs/FORMATS.md lists them for users).
#pragma once

#include "model/CodePage.h"

#include <array>
#include <cstdint>

namespace hoop::config {

// How a value is written: colours as upper-case hexadecimal of at least six digits (red in the
// low byte), flags as "-1"/"0", numbers as typed in the user's locale, text unchanged.
enum class Form { Text, Flag, Colour, Number };

struct Key
{
    const char* section;
    const char* name;
    Form form;
    const char* fallback; // the value when absent or empty; "" for none
};

// The settings dialog: general and sequin sections.
inline constexpr Key kEditor{"general", "editor", Form::Text, ""};
inline constexpr Key kIsFabric{"general", "isfabric", Form::Flag, "0"};
inline constexpr Key kFabricName{"general", "fabricname", Form::Text, ""};
inline constexpr Key kFabricColor{"general", "fabriccolor", Form::Colour, "FFFFFF"};
inline constexpr Key kBackColor{"general", "backcolor", Form::Colour, "EEEEEE"};
inline constexpr Key kSequinSize1{"sequin", "size1", Form::Number, "5"};
inline constexpr Key kSequinSize2{"sequin", "size2", Form::Number, "1.5"};
inline constexpr Key kSequinColor{"sequin", "sequincolor", Form::Colour, "B4B4B4"};

// What the view shows while backcolor or sequincolor is absent: the main window's own colours.
// (The fallbacks above are what the settings dialog shows for an absent key.)
inline constexpr std::uint32_t kViewBackColor = 0xEEEEEE;
inline constexpr std::uint32_t kViewSequinColor = 0x000000;

// Company information (printed on the design sheet).
inline constexpr Key kCompanyName{"companyinfo", "comname", Form::Text, ""};
inline constexpr Key kCompanyWebsite{"companyinfo", "website", Form::Text, ""};
inline constexpr Key kCompanyEmail{"companyinfo", "email", Form::Text, ""};
inline constexpr Key kCompanyTel{"companyinfo", "tel", Form::Text, ""};

// Check boxes of the print window.
inline constexpr Key kPrintCompanyInfo{"printer", "cominfo", Form::Flag, "-1"};
inline constexpr Key kPrintDesignInfo{"printer", "designinfo", Form::Flag, "-1"};
inline constexpr Key kPrintColor{"printer", "color", Form::Flag, "-1"};
inline constexpr Key kPrintBorder{"printer", "border", Form::Flag, "-1"};
inline constexpr Key kPrintTrueType{"printer", "truetype", Form::Flag, "0"};
inline constexpr Key kPrintBeginEnd{"printer", "beginend", Form::Flag, "0"};
inline constexpr Key kPrintPoints{"printer", "points", Form::Flag, "0"};
inline constexpr Key kPrintFunction{"printer", "function", Form::Flag, "0"};

// Settings that have no window: identities shared with the finder, the home page, the code
// page of legacy texts and the credit lines of the saved simulation picture. The launch token
// is the one argument the viewer starts the finder with; the finder ends when it differs.
inline constexpr Key kInstanceGuid{
    "general", "instanceguid", Form::Text, "{A7D3E5F1-2C4B-4D6E-8F0A-1B3C5D7E9F21}"};
inline constexpr Key kHomePage{"general", "homepage", Form::Text, "https://hoopscope.org/"};
inline constexpr Key kCodePage{"general", "codepage", Form::Text, kDefaultCodePage};
// The code page the statistics report total.txt is written in: "" for the character set of the
// user's locale (localeCodePage), or an iconv name such as GBK for a shop's older machines.
inline constexpr Key kReportCodePage{"general", "reportcodepage", Form::Text, ""};
inline constexpr Key kLaunchToken{
    "hoopfind", "launchtoken", Form::Text, "{3F2B8C1D-7A4E-4B6F-9C2D-5E8A1B3C7D90}"};
inline constexpr Key kCredit1{"render", "credit1", Form::Text, ""};
inline constexpr Key kCredit2{"render", "credit2", Form::Text, ""};
inline constexpr Key kCredit3{"render", "credit3", Form::Text, ""};
// Where the main window was when it last closed (Qt's saved geometry in base64; the geometry
// it had before full screen when it closed in full screen).
inline constexpr Key kWindowGeometry{"window", "geometry", Form::Text, ""};
// The finder's folder box and window geometry when it last closed (the folder as bytes in the
// file-name encoding, the geometry as Qt's saved geometry in base64).
inline constexpr Key kFinderFolder{"hoopfind", "folder", Form::Text, ""};
inline constexpr Key kFinderGeometry{"hoopfind", "geometry", Form::Text, ""};
// The colour panel: the thread chart chosen last, and whether the main window hides while a
// screen colour is picked ("取色时隐藏").
// The language of the windows and messages: "" follows the locale, "zh_CN" Chinese, "en"
// English (text/Language.h).
inline constexpr Key kLanguage{"general", "language", Form::Text, ""};
inline constexpr Key kColourChart{"colourpanel", "chart", Form::Text, ""};
inline constexpr Key kHideWhilePicking{"colourpanel", "hidewhilepicking", Form::Flag, "0"};

inline constexpr std::array kAllKeys{
    kEditor,
    kIsFabric,
    kFabricName,
    kFabricColor,
    kBackColor,
    kSequinSize1,
    kSequinSize2,
    kSequinColor,
    kCompanyName,
    kCompanyWebsite,
    kCompanyEmail,
    kCompanyTel,
    kPrintCompanyInfo,
    kPrintDesignInfo,
    kPrintColor,
    kPrintBorder,
    kPrintTrueType,
    kPrintBeginEnd,
    kPrintPoints,
    kPrintFunction,
    kInstanceGuid,
    kHomePage,
    kCodePage,
    kReportCodePage,
    kLaunchToken,
    kCredit1,
    kCredit2,
    kCredit3,
    kWindowGeometry,
    kFinderFolder,
    kFinderGeometry,
    kColourChart,
    kHideWhilePicking,
    kLanguage,
};

} // namespace hoop::config
