// SPDX-License-Identifier: MIT
#include "dlgSetlocale.h"

#include "../Module1.h"
#include "../Prompter.h"
#include "ChosenExport.h"
#include "Crossing.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextOption>

#include <iterator>

namespace {

// The position is the category number: the constructor stores it as the item's data and Execute
// passes it to setlocale. The order must therefore stay as it is, from LC_ALL at 0 to LC_TIME at
// 5.
const char *const kCategories[] = {"LC_ALL", "LC_COLLATE", "LC_CTYPE", "LC_MONETARY", "LC_NUMERIC", "LC_TIME"};

// Sorted as the list shows them; the empty item is the user's default locale,
// "(null)" reads instead of setting.
// clang-format off
const char *const kLanguages[] = {
    "", "(null)", "Belgian", "C", "Czech", "Danish", "Dutch", "English", "English-Aus", "English-Can",
    "English-NZ", "English-UK", "Finnish", "French", "French-Belgian", "French-Canadian", "French-Swiss", "German",
    "German-Austrian", "German-Swiss", "Greek", "Hungarian", "Italian", "Italian-Swiss", "Norwegian",
    "Norwegian-Nynorsk", "Polish", "Portuguese", "Portuguese-Brazilian", "Russian", "Slovak", "Spanish",
    "Spanish-Mexican", "Spanish-Modern", "Swedish", "Turkish"};
// clang-format on

// The list's words and what the library calls them.
struct CodePage {
    // The box shows item; word goes behind the full stop of a locale name. An empty word means no
    // code page is asked for.
    const char *item, *word;
};
const CodePage kCodePages[] = {{"", ""}, {"ANSI", "ACP"}, {"OEM", "OCP"}};

// The char * result stands for both widths, so callers hold it as a plain address and read it in
// the width they asked for.
ChosenExport<char *(int32_t, const char *)> LocaleExport(bool wide) { return {QStringLiteral("setlocale"), wide}; }

QComboBox *DropDownList()
{
    auto *box = new QComboBox;
    box->setEditable(false);
    return box;
}

}  // namespace

// A null name makes setlocale report the current setting without changing it.
QString GetLocale(int32_t category, bool wide)
{
    // The 0 is a plain 0, so both calling styles make the same call.
    const void *a = LocaleExport(wide)(category, nullptr);
    if (!a)
        return {};
    // With its semicolons replaced, a combined name is for display only; setlocale would not take
    // it back.
    return TextFromPointer(a, wide).replace(u';', u' ');
}

QString SetLocaleText(int32_t category, const QString &name, CallPath path)
{
    QString t = name + QChar(0);
    const void *a;
    {
        // The crossing lasts only for the call. The address stays readable after it because
        // setlocale returns a string of the library's, not its argument.
        Crossing text(t, path);
        a = LocaleExport(path.wide)(category, text);
    }
    return a ? TextFromPointer(a, path.wide) : QString();
}

dlgSetlocale::dlgSetlocale(QWidget *owner)
    : FunctionDialog(owner, "dlgSetlocale",
                     QStringLiteral("Set one or all categories of a locale.  Get one or all categories of the "
                                    "current locale by selecting the (null) locale."))
{
    txtCurrLocale = AddText("lblCurrLocale", QStringLiteral("Current Locale:"), "txtCurrLocale", Box::NumberResult);
    txtCurrLocale->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCurrLocale->setWordWrapMode(QTextOption::WordWrap);
    cbxCategory = AddField("lblCategory", QStringLiteral("Category:"), DropDownList(), "cbxCategory");
    cbxLang = AddField("lblLang", QStringLiteral("Language:"), DropDownList(), "cbxLang");
    cbxCP = AddField("lblCP", QStringLiteral("Code Page:"), DropDownList(), "cbxCP");
    for (int k = 0; k < int(std::size(kCategories)); ++k)
        cbxCategory->addItem(QLatin1String(kCategories[k]), k);
    for (const char *language : kLanguages)
        cbxLang->addItem(QLatin1String(language));
    for (const CodePage &cp : kCodePages)
        cbxCP->addItem(QLatin1String(cp.item), QLatin1String(cp.word));
}

// The first items are LC_ALL, the empty language and no code page, so an Execute straight after
// this sets every category to the user's default locale.
void dlgSetlocale::ChooseFirstItems()
{
    for (QComboBox *box : {cbxCategory, cbxLang, cbxCP})
        box->setCurrentIndex(0);
}

void dlgSetlocale::LoadSteps()
{
    ChooseFirstItems();
    // This only reads the locale, so opening the dialog leaves it unchanged. An empty answer
    // leaves the box alone.
    if (const QString s = GetLocale(TAVIX_LC_ALL, Wide()); !s.isEmpty())
        SetText(txtCurrLocale, s);
    loaded_ = true;
}

void dlgSetlocale::ClearFields()
{
    // Clearing changes the library's locale, so until LoadSteps has finished it must do nothing.
    if (!loaded_)
        return;
    SetText(txtCurrLocale, SetLocaleText(TAVIX_LC_ALL, QString(), Path()));
    ChooseFirstItems();
}

void dlgSetlocale::btnExecute_Click()
{
    // The list offers only the six categories; the bound keeps it so.
    const int32_t k = qBound(0, cbxCategory->currentData().toInt(), 5);
    const QString language = cbxLang->currentText();
    // Reading returns here, so a chosen code page plays no part in it.
    if (language == QLatin1String("(null)")) {
        SetText(txtCurrLocale, GetLocale(k, Wide()));
        return;
    }
    const QString r = SetLocaleText(k, language, Path());
    // A refused setlocale leaves the locale as it was, and the box keeps its earlier text.
    if (r.isEmpty()) {
        ShowError(this, language + QStringLiteral(" language support not installed."));
        return;
    }
    SetText(txtCurrLocale, r);
    // The language has to be set first, because the second name borrows its territory from the one
    // the library returned.
    SetCodePage(k, language, r);
}

// Joins the language, the territory from name and the code page word. For "French",
// "French_France.1252" and OCP, the text from the underscore on gives "French_France.1252", the
// cut leaves "French_France", and the call gets "French_France.OCP". A name without an underscore
// adds no territory.
void dlgSetlocale::SetCodePage(int32_t category, const QString &language, const QString &name)
{
    const QString word = cbxCP->currentData().toString();
    if (word.isEmpty())
        return;
    QString second = language;
    if (const qsizetype at = name.indexOf(u'_'); at >= 0)
        second += name.mid(at);
    CutAtFirst(second, QStringLiteral("."));
    second += u'.' + word;
    if (const QString r2 = SetLocaleText(category, second, Path()); !r2.isEmpty()) {
        SetText(txtCurrLocale, r2);
        return;
    }
    // The language set by the caller's first call stays in force, and the box still shows its
    // name.
    ShowError(this,
              language + QStringLiteral(" language ") + cbxCP->currentText() +
                  QStringLiteral(" code page not supported."));
}

TAVIX_DIALOG(dlgSetlocale)
