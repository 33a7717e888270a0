// Puts the programs' windows and messages into the user's language: our own translations
// (compiled from translations/*.ts into the program) and Qt's for its dialogs, plus the
// default QLocale for dates and numbers. Call once, after the QApplication is made and before
// any window is.
#pragma once

#include "settings/core/ProgramLanguage.h"

#include <QLocale>

namespace hoop {

// Installs the translators for `language` into the running application. Qt's own catalogue
// comes from Qt's translations folder; when it is not installed Qt's dialogs stay in English
// and nothing else changes. Returns false only when our own catalogue is missing.
bool installTranslations(Language language);

// The locale that dates and numbers follow in `language`: the system locale when it is of
// that language, else that language in the system locale's territory where Qt knows such a
// locale (English in Germany keeps "1,5"), else the language's main locale.
QLocale localeFor(Language language, const QLocale& system = QLocale::system());

} // namespace hoop
