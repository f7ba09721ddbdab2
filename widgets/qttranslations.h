#pragma once

namespace trz {

// Makes Qt's own texts (the file dialogs, the message boxes' buttons, the line edits' context
// menus) Russian, as the rest of the program is, whatever the user's locale: loads "qtbase_ru"
// from Qt's translations folder into the application. Call once the application object exists;
// calling again changes nothing. Returns whether the translations are in place (false when
// the translations package is not installed: Qt's texts then stay English).
bool installQtTranslations();

}  // namespace trz
