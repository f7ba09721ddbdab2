#pragma once

#include <cerrno>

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

// The listing box's context menu, its exports and their file dialogs' filters.
inline constexpr const char* kPrint = "Печать…";
inline constexpr const char* kExportPdf = "Экспорт в PDF…";
inline constexpr const char* kExportCalendarAction = "Экспорт в календарь (iCalendar)…";
inline constexpr const char* kExportCalendar = "Экспорт в календарь…";
inline constexpr const char* kExportCsv = "Экспорт в CSV…";
inline constexpr const char* kExportJson = "Экспорт в JSON…";
inline constexpr const char* kResults = "Результаты…";
inline constexpr const char* kPdfFilter = "PDF файлы(*.pdf)|*.pdf";
inline constexpr const char* kCsvFilter = "CSV файлы(*.csv)|*.csv";
inline constexpr const char* kJsonFilter = "JSON файлы(*.json)|*.json";
inline constexpr const char* kIcsFilter = "iCalendar файлы(*.ics)|*.ics";
inline constexpr const char* kPdfTooLarge =
    "Расписание не помещается в один файл PDF: он получился бы больше 2 ГБ. Сохраните "
    "расписание как текст кнопкой «Сохранить».";
inline constexpr const char* kNoGames = "В расписании нет игр: календарь не записан.";
// The schedule's calendar, which every export carries (%1 why it does not fit).
inline constexpr const char* kScheduleCalendar = "Календарь игр…";
inline constexpr const char* kCalendarDoesNotFit =
    "Календарь игр не подходит к этому расписанию. %1\nИзмените его командой «Календарь игр…» "
    "или уберите кнопкой «Без дат».";
inline constexpr const char* kPrintFailed =
    "Печать не началась: принтер не отвечает. Проверьте принтер или сохраните расписание "
    "кнопкой «Экспорт в PDF…».";

// The "Два круга" box's context menu (%1 the number of rounds, in the noun's three forms) and
// its tooltip (%1 one of them).
inline constexpr const char* kRoundsOne = "%1 круг";
inline constexpr const char* kRoundsChoice = "%1 круга";
inline constexpr const char* kRoundsMany = "%1 кругов";
inline constexpr const char* kRoundsChosen =
    "Расписание на %1. Другое число кругов — в меню по правой кнопке мыши.";

// The printed schedule and its preview.
inline constexpr const char* kScheduleDocument = "Расписание";
inline constexpr const char* kTableDocument = "Таблица";
inline constexpr const char* kContinued = " (продолжение)";
inline constexpr const char* kPageOfPages = "Страница %1 из %2";
inline constexpr const char* kPreviewTitle = "Печать расписания";
inline constexpr const char* kPreviewPage = "Страница";
inline constexpr const char* kPreviewOfPages = "из %1";
inline constexpr const char* kPreviewClose = "Закрыть";

// Why a team list is not one, after "строка N: "; %1 the item, %2 and %3 counts or a field.
inline constexpr const char* kNoGeneralSettingsValue = "в строке GenerelSettings нет значения";
inline constexpr const char* kFontValueCount = "элемент %1 (шрифт): значений %2, а нужно %3";
inline constexpr const char* kFontColour =
    "элемент %1 (шрифт): цвет не является ни именем цвета, ни целым числом";
inline constexpr const char* kNoGeometryLine = "файл кончается до строки с размерами окна";
inline constexpr const char* kGeometryItemMissing =
    "в строке размеров элементов: %1, нет элемента %2 (%3)";
inline constexpr const char* kGeometryItemNotInteger = "элемент %1 (%2) не целое число";
inline constexpr const char* kUnknownError = "неизвестная ошибка";
inline constexpr const char* kFieldWindowWidth = "ширина окна";
inline constexpr const char* kFieldWindowHeight = "высота окна";
inline constexpr const char* kFieldColumnWidth = "ширина столбца";
inline constexpr const char* kFieldWindowLeft = "левый край окна";
inline constexpr const char* kFieldWindowTop = "верхний край окна";
inline constexpr const char* kFieldOther = "значение";

// The system's reasons for the common failures, in Russian; any other stays as the system
// words it.
struct SystemReason {
    int error;
    const char* russian;
};
inline constexpr SystemReason kSystemReasons[] = {
    {ENOENT, "Нет такого файла или папки"},
    {EACCES, "Доступ запрещён"},
    {EPERM, "Операция не разрешена"},
    {ENOSPC, "На диске не осталось места"},
    {EDQUOT, "Превышена дисковая квота"},
    {EROFS, "Файловая система доступна только для чтения"},
    {EISDIR, "Это папка"},
    {ENOTDIR, "Часть пути не является папкой"},
    {ENAMETOOLONG, "Слишком длинное имя файла"},
    {ELOOP, "Слишком много уровней символических ссылок"},
    {EFBIG, "Файл слишком велик"},
    {EIO, "Ошибка ввода-вывода"},
    {ENOMEM, "Не хватает памяти"},
    {EMFILE, "Открыто слишком много файлов"},
    {ENFILE, "Открыто слишком много файлов"},
    {EBUSY, "Устройство или ресурс заняты"},
    {ETXTBSY, "Файл занят: это выполняемая программа"},
    {ENXIO, "Нет такого устройства или адреса"},
};

}  // namespace trz::texts
