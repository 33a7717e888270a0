// The messages of the code without Qt (readers, writers, `hoop`) in the user's language. A
// message is written in English at its call site, msg("cannot write %1: %2", {path, why}),
// and looked up in a table built from translations/*.ts at build time, so the texts are
// translated in one place with the windows' texts (scripts/update-translations finds them).
// Until setMessageLanguage is called every message stays in English.
#pragma once

#include "text/Language.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Marks a text in a table as a message, so scripts/update-translations finds it; msg() looks
// it up where it is said.
#define HOOP_MSG_NOOP(text) text

namespace hoop {

// The language of every msg() from now on; called once at start-up, before any thread.
void setMessageLanguage(Language language);

// Where the language comes from when it is first needed: `choose` runs once, at the first
// msg(), so a program that says nothing never reads its settings for it. Set before any
// thread starts; setMessageLanguage wins over it.
void setMessageLanguageSource(Language (*choose)());

// The language messages are said in (choosing it now when a source was set); nullopt when
// none was set, as in the tests.
std::optional<Language> messageLanguage();

// `source` in the message language (itself when the table has no translation), with %1 ...
// %9 replaced by `args` in order; a %n without an argument stays as it is.
std::string msg(std::string_view source, std::initializer_list<std::string_view> args = {});

// The translation of `source` into `language`; nullptr when there is none.
const char* findTranslation(std::string_view source, Language language);

} // namespace hoop
