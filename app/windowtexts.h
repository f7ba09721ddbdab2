#pragma once

#include "version.h"

// Every text the main window shows, in one place (UTF-8), so that a translation can find them.
// The captions, filters and the box texts that stand for the platform's own keep their bytes.
namespace trz::texts {

// The design's caption: the version the design names, whatever the release.
inline constexpr const char* kCaption = "TRZ " TRZ_DESIGN_VERSION;

inline constexpr const char* kAddTeam = ":. Добавить команду .:";
inline constexpr const char* kDeleteTeam = ":. Удалить команду .:";
inline constexpr const char* kSaveTeamList = ":. Сохранить список .:";
inline constexpr const char* kLoadTeamList = ":. Загрузить список .:";
inline constexpr const char* kGenerate = ":. Генерировать .:";
inline constexpr const char* kSaveListing = ":. Сохранить .:";
inline constexpr const char* kAbout = ":. О программе .:";
inline constexpr const char* kExit = ":. Выход .:";
inline constexpr const char* kTwoRounds = "Два круга";
inline constexpr const char* kHtmlExport = "Экспорт в HTML";

// What assistive technology calls the team grid and its column header.
inline constexpr const char* kTeamGridName = "Команды";
inline constexpr const char* kTeamGridHeaderName = "Заголовок списка команд";
inline constexpr const char* kTeamColumnName = "Команда";

// The file dialogs' filters: "description|pattern" pairs. The design-time ones never reach the
// user: every command sets its own first.
inline constexpr const char* kDesignOpenFilter = "All files|*.*";
inline constexpr const char* kDesignSaveFilter = "All files|*.*|txt|*.txt";
inline constexpr const char* kTeamListFilter = "TRZ файлы(*.trz)|*.trz";
inline constexpr const char* kListingFilter = "Любые файлы(*.*)|*.*|Тестовые файлы(*.txt)|*.txt";
inline constexpr const char* kHtmlFilter = "HTML файлы(*.html)|*.html";

// The platform's error boxes for a file that could not be written (%1 the file, %2 the reason).
inline constexpr const char* kCannotCreateFile = "Cannot create file \"%1\". %2";
inline constexpr const char* kStreamWriteError = "Stream write error.\n\"%1\": %2";

// A team list that could not be loaded.
inline constexpr const char* kLoadFailed = "Не удалось загрузить список команд из файла \"%1\".\n";
inline constexpr const char* kLoadCannotOpen = "Файл не открывается: %1";
inline constexpr const char* kLoadOutOfMemory = "Для этого списка не хватает памяти.";
inline constexpr const char* kLoadNotATeamList = "Это не файл списка команд (строка %1: %2).";
inline constexpr const char* kLoadKeptGrid = "\nСписок команд не изменён.";

// Names from the clipboard or a dropped file.
inline constexpr const char* kNameControlCharacter =
    "Строка %1: управляющий символ %2 не может входить в название команды.";
inline constexpr const char* kNameNotInCodePage =
    "Строка %1: символ «%2» (%3) нельзя записать в кодировке Windows-1251.";
inline constexpr const char* kNamesFromFile = "Файл \"%1\". ";
inline constexpr const char* kNothingPasted = "\nНичего не вставлено.";

// Dropped files and the command line's file.
inline constexpr const char* kReadFailed = "Не удалось прочитать файл \"%1\". %2";
inline constexpr const char* kIsAFolder = "Это папка.";
inline constexpr const char* kNotARegularFile =
    "Это не обычный файл, а канал, сокет или устройство.";
inline constexpr const char* kTextOutOfMemory = "Для этого файла не хватает памяти.";
inline constexpr const char* kSomeFilesRefused = "Не добавлено файлов: %1 из %2.";
inline constexpr const char* kMoreFilesRefused = "И ещё %1: %2";

// A command stopped by lack of memory.
inline constexpr const char* kCommandOutOfMemory = "Для этой команды не хватает памяти.";

}  // namespace trz::texts
