/*
 * Checks which addresses WebLink accepts and how DeviceLanguage turns a locale into the name of a
 * language. Both tests run through a table of inputs first and create a TestRuntime afterwards,
 * for the log or the settings.
 */
#include <gtest/gtest.h>

#include "platform/services/device_language.h"
#include "platform/services/web_link.h"
#include "platform/storage/settings_store.h"
#include "support/test_runtime.h"

namespace {

using platform::DeviceLanguage;
using platform::WebLink;

TEST(WebLinkTest, OnlyWebAddressesAreOpened) {
  for (const char* url :
       {"https://example.org/games/a", "http://example.org", "HTTPS://x.test/p?q=1"})
    EXPECT_TRUE(WebLink::IsWebAddress(url)) << url;
  for (const char* url : {"", "javascript:alert(1)", "file:///etc/passwd", "example.org",
                          "https:example.org", "ftp://x.test", "https://", "https://a b.test",
                          "https://x.test/\n", "intent://x#Intent;end", "/home/user"})
    EXPECT_FALSE(WebLink::IsWebAddress(url)) << url;
  testing_support::TestRuntime rt;
  EXPECT_FALSE(WebLink::Open("javascript:alert(1)"));
  EXPECT_TRUE(rt.Logged("WebLink: refused to open 'javascript:alert(1)'"));
}

TEST(DeviceLanguageTest, LocalesNameTheirLanguage) {
  struct Case {
    const char* locale;
    const char* name;
  };
  // The language part decides, whether "_", "-" or nothing follows it.
  const Case cases[] = {
      {"fr_FR.UTF-8", "French"}, {"en_GB", "English"}, {"de", "German"}, {"pt-BR", "Portuguese"},
      {"nb_NO", "Norwegian"},    {"xx_YY", "Unknown"}, {"", "Unknown"}};
  for (const Case& c : cases) EXPECT_EQ(DeviceLanguage::FromLocale(c.locale), c.name) << c.locale;
  testing_support::TestRuntime rt;
  platform::Settings::SetString("device.language", "Italian");
  EXPECT_EQ(DeviceLanguage::Name(), "Italian") << "the setting overrides the locale";
}

}  // namespace
