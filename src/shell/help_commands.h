// The web addresses of the Help menu: the tutorial pages under the home
// page, and the mail to the maker. Addresses come from the settings, so
// only an http or https address, and a mail address of the plain form
// name@host, is ever handed to the desktop.
#pragma once

#include <QUrl>
#include <span>
#include <string>
#include <string_view>

namespace quorv {

// A tutorial item of the "How does it work" submenu: its caption and the
// topic its page is named after.
struct TutorialItem {
  std::string_view item;
  int caption;
  std::string_view topic;
};
std::span<const TutorialItem> TutorialItems();

// Only web addresses are handed to the desktop; a file or program address in
// the settings file is never opened.
bool IsWebAddress(const QUrl& url);
// A setting's address as a URL when it is an absolute http or https address
// with a host (strict parsing); an invalid URL otherwise, also for "".
QUrl WebAddressSetting(const std::string& text);

// The page of a tutorial topic: home page + "/" + topic + ".htm"; an invalid
// URL when the home page is not a web address.
QUrl TutorialUrl(const std::string& homePage, std::string_view topic);

// "mailto:" + address with the subject encoded; an invalid URL unless the
// address is name@host without blanks, "?" or further "@".
QUrl MailUrl(const std::string& address, const std::string& subject);

}  // namespace quorv
