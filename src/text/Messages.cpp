/*
 * Looks up messages in the generated table and fills in their arguments. The language sits in one
 * atomic shared by all threads; it is set directly, or chosen once by the registered function when
 * a message or the language is first asked for.
 */
#include "text/Messages.h"

#include "text/MessageTable.h"

#include <atomic>
#include <mutex>

namespace hoop {

namespace {

std::atomic<int> gLanguage{-1}; // -1: not set, the English sources stand
Language (*gChoose)() = nullptr;
std::once_flag gChosen;

int chosenLanguage()
{
    // Messages said while the language is being chosen (reading config.ini) are in English.
    static thread_local bool choosing = false;
    if (gChoose != nullptr && !choosing) {
        // The `choosing` flag keeps a msg() called from within gChoose() from entering this
        // call_once again, which would deadlock.
        std::call_once(gChosen, [] {
            choosing = true;
            const Language chosen = gChoose();
            choosing = false;
            int none = -1;
            // Stores the choice only while the value is still -1, so a language set by
            // setMessageLanguage() in the meantime stays.
            gLanguage.compare_exchange_strong(none, static_cast<int>(chosen));
        });
    }
    return gLanguage.load(std::memory_order_acquire);
}

} // namespace

std::optional<Language> messageLanguage()
{
    const int language = chosenLanguage();
    return language >= 0 ? std::optional<Language>(static_cast<Language>(language)) : std::nullopt;
}

void setMessageLanguage(Language language)
{
    gLanguage.store(static_cast<int>(language), std::memory_order_release);
}

void setMessageLanguageSource(Language (*choose)())
{
    gChoose = choose;
}

const char* findTranslation(std::string_view source, Language language)
{
    for (std::size_t i = 0; i < kMessageCount; ++i) {
        const MessageEntry& e = kMessages[i];
        // Matches the exact English text, so a source changed at its call site no longer finds its
        // entry.
        if (source == e.source) {
            return language == Language::Chinese ? e.chinese : e.english;
        }
    }
    return nullptr;
}

std::string msg(std::string_view source, std::initializer_list<std::string_view> args)
{
    const int language = chosenLanguage();
    const char* text = nullptr;
    if (language >= 0) {
        text = findTranslation(source, static_cast<Language>(language));
    }
    const std::string_view pattern = text != nullptr ? text : source;
    std::string out;
    out.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Only one digit is read: "%10" is the first argument followed by "0".
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                // Inserted text is not scanned again, so a path containing "%2" appears unchanged.
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace hoop
