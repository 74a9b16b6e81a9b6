// Qt's own texts (file and message dialogs, their buttons) in the program's
// language, from the translations that come with Qt.
#pragma once

namespace quorv {

// Installs Qt's translation of language `languageNo` (1 Dutch, 3 German) in
// the application, in place of the one installed before; English and any
// other number need none. False when the translation is not installed.
bool InstallQtTranslations(int languageNo);

}  // namespace quorv
