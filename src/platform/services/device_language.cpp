/*
 * Turns the device's locale into an English language name. Name asks the setting first, then the
 * locale variables in order, and passes the first one that has a value to FromLocale, which looks
 * up its leading letters in a fixed table.
 */
#include "platform/services/device_language.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

#include "platform/storage/settings_store.h"

namespace platform {

namespace {

struct Known {
  std::string_view code;
  std::string_view name;
};

// Codes are lower case, as FromLocale lowers its input before comparing. Two codes may share a
// name: "nb" and "no" are both Norwegian.
constexpr Known kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},    {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"zh", "Chinese"},   {"cs", "Czech"},
    {"da", "Danish"},        {"nl", "Dutch"},         {"en", "English"},   {"et", "Estonian"},
    {"fo", "Faroese"},       {"fi", "Finnish"},       {"fr", "French"},    {"de", "German"},
    {"el", "Greek"},         {"he", "Hebrew"},        {"hu", "Hungarian"}, {"is", "Icelandic"},
    {"id", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},  {"ko", "Korean"},
    {"lv", "Latvian"},       {"lt", "Lithuanian"},    {"nb", "Norwegian"}, {"no", "Norwegian"},
    {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},  {"ru", "Russian"},
    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"},    {"sl", "Slovenian"},
    {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},      {"tr", "Turkish"},
    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
};

}  // namespace

std::string DeviceLanguage::FromLocale(const std::string& locale) {
  std::string code;
  // Takes letters up to the first other character: "pt_BR.UTF-8" gives "pt" and so Portuguese. The
  // whole code has to match, so a three-letter code finds nothing in this table. The casts matter
  // because the cctype functions do not accept negative char values.
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (const Known& k : kLanguages)
    if (k.code == code) return std::string(k.name);
  return "Unknown";
}

std::string DeviceLanguage::Name() {
  const std::string set = Settings::GetString("device.language", "");
  // Returned as it stands, so the setting has to hold a name such as "French", not a code.
  if (!set.empty()) return set;
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    // A variable that is set but empty counts as unset.
    if (!value || !*value) continue;
    const std::string text = value;
    if (text == "C" || text == "POSIX" || text.rfind("C.", 0) == 0) return "English";
    // The first variable with a value decides, even when the result is "Unknown"; later ones are
    // not tried. A list such as "fr:en" gives French.
    return FromLocale(text);
  }
  return "English";
}

}  // namespace platform
