/*
 * Carries the dialog's values from config.ini to the dialog and back. readDialogConfig gathers the
 * readable values and the errors, and applyTo lays the values over existing settings. Before a
 * save, checkDialogSettings is the place where sizes and fabric name are tested;
 * saveDialogSettings writes what it gets without testing it. Reading and checking share
 * sequinSizeProblem, so a size from the file meets the same limits as a typed one.
 */
#include "settings/DialogSettings.h"

#include "settings/ConfigNumber.h"
#include "settings/ConfigReader.h"
#include "settings/ConfigWriter.h"
#include "settings/core/ConfigKeys.h"
#include "settings/core/IniValues.h"

#include <QCoreApplication>
#include <QFile>

namespace hoop {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(hoop::DialogSettings)
};

// Fabric names are file names: bytes in the file system's encoding.
bool isListed(const QString& name, const std::vector<FabricFile>& fabrics)
{
    return isListedFabric(QFile::encodeName(name).toStdString(), fabrics);
}

} // namespace

void DialogConfig::applyTo(DialogSettings& values) const
{
    if (!present) {
        return;
    }
    values.editor = editor;
    const auto put = [](auto& into, const auto& from) {
        // An unset optional means the key gave nothing usable, so the earlier value, such as a
        // default, remains.
        if (from) {
            into = *from;
        }
    };
    put(values.isfabric, isfabric);
    put(values.fabricname, fabricname);
    put(values.fabriccolor, fabriccolor);
    put(values.backcolor, backcolor);
    put(values.size1, size1);
    put(values.size2, size2);
    put(values.sequincolor, sequincolor);
    put(values.language, language);
}

DialogConfig readDialogConfig(
    const std::string& configPath, const std::vector<FabricFile>& fabrics, const QLocale& locale)
{
    DialogConfig out;
    const ConfigReader reader(configPath, locale);
    if (!reader.exists()) {
        // Without an error text the file counts as missing, which is no fault: the caller gets
        // present false and an empty error list.
        if (!reader.loadError().isEmpty()) {
            out.errors << reader.loadError();
        }
        return out;
    }
    out.present = true;

    // An absent key has not failed, so it hands over an empty optional and adds no error.
    const auto take = [&out](auto value, auto& into) {
        if (value.failed()) {
            out.errors << value.error;
        } else {
            into = value.value;
        }
    };
    // Sizes stay texts: the number is parsed for the check and then dropped, so "1,50" is kept as
    // typed and not rewritten as "1,5".
    const auto size = [&](const config::Key& key, SequinField field, std::optional<QString>& into) {
        const QString text = reader.text(key);
        if (text.isEmpty()) {
            return;
        }
        if (const QString problem = sequinSizeProblem(text, field, locale); !problem.isEmpty()) {
            // Read from the file: where in it the value is, as the other values' errors say.
            out.errors << problem + QLatin1Char(' ')
                    + Text::tr("(config.ini, key %1 in section [%2])")
                          .arg(QString::fromUtf8(key.name), QString::fromUtf8(key.section));
        } else {
            into = text;
        }
    };

    // A saved fabric whose bitmap is gone is passed over: the dialog offers the first one.
    const QString fabric = reader.text(config::kFabricName);
    if (!fabric.isEmpty() && isListed(fabric, fabrics)) {
        out.fabricname = fabric;
    }
    take(reader.flag(config::kIsFabric), out.isfabric);
    out.editor = reader.text(config::kEditor);
    take(reader.colour(config::kFabricColor), out.fabriccolor);
    take(reader.colour(config::kBackColor), out.backcolor);
    take(reader.colour(config::kSequinColor), out.sequincolor);
    size(config::kSequinSize1, SequinField::Outer, out.size1);
    size(config::kSequinSize2, SequinField::Inner, out.size2);
    // The optional is set even for an absent key, so applyTo then puts an empty language, which
    // follows the locale.
    out.language = reader.text(config::kLanguage);
    return out;
}

QString sequinFieldName(SequinField field)
{
    return field == SequinField::Outer ? Text::tr("亮片外径") : Text::tr("亮片内径");
}

QString sequinSizeProblem(const QString& text, SequinField field, const QLocale& locale)
{
    const std::optional<double> value = parseConfigNumber(text, locale);
    // Zero fails and exactly 100 passes. A text that did not parse stops at the first test, before
    // the optional is dereferenced.
    if (value && *value > 0 && *value <= kMaxSequinMillimetres) {
        return {};
    }
    // The limit is formatted in the same locale the text was parsed in, so the message shows a
    // form the user can type.
    return Text::tr("%1 must be a number of millimetres above 0 and at most %2; %3 is not.")
        .arg(sequinFieldName(field), formatConfigNumber(kMaxSequinMillimetres, locale),
            QString::fromStdString(quoteIniValue(text.toStdString())));
}

QStringList checkDialogSettings(
    const DialogSettings& values, const std::vector<FabricFile>& fabrics, const QLocale& locale)
{
    QStringList problems;
    for (const auto& [text, field] : {std::pair{values.size1, SequinField::Outer},
             std::pair{values.size2, SequinField::Inner}}) {
        if (const QString p = sequinSizeProblem(text, field, locale); !p.isEmpty()) {
            problems << p;
        }
    }
    // An empty list means both sizes parsed in this locale, so both optionals hold a value here;
    // testing this first is what permits the dereference. Equal sizes fail too: 1.5 inside 5
    // passes, 5 inside 5 does not.
    if (problems.isEmpty()
        && *parseConfigNumber(values.size2, locale) >= *parseConfigNumber(values.size1, locale)) {
        problems << Text::tr("%1 (%2 mm) must be smaller than %3 (%4 mm): the hole is inside the "
                             "sequin.")
                        .arg(sequinFieldName(SequinField::Inner), values.size2,
                            sequinFieldName(SequinField::Outer), values.size1);
    }
    if (!values.fabricname.isEmpty() && !isListed(values.fabricname, fabrics)) {
        problems << Text::tr("There is no fabric called %1 in the Fabrics folder.")
                        .arg(
                            QString::fromStdString(quoteIniValue(values.fabricname.toStdString())));
    }
    return problems;
}

Status saveDialogSettings(const std::string& configPath, const DialogSettings& values)
{
    ConfigWriter writer(configPath);
    writer.setText(config::kEditor, values.editor);
    writer.setFlag(config::kIsFabric, values.isfabric);
    writer.setText(config::kFabricName, values.fabricname);
    writer.setColour(config::kFabricColor, values.fabriccolor);
    writer.setColour(config::kBackColor, values.backcolor);
    writer.setNumberText(config::kSequinSize1, values.size1);
    writer.setNumberText(config::kSequinSize2, values.size2);
    writer.setColour(config::kSequinColor, values.sequincolor);
    // Following the locale needs no key: a file that never had one is left without.
    if (!values.language.isEmpty() || writer.has(config::kLanguage)) {
        // A key already in the file is overwritten even with an empty text; otherwise an old "en"
        // would outlive the choice to follow the locale.
        writer.setText(config::kLanguage, values.language);
    }
    return writer.save();
}

} // namespace hoop
