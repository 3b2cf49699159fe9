// SPDX-License-Identifier: MIT
#include "wndMain.h"

#include "Binding.h"
#include "Dispatch.h"
#include "FunctionDialog.h"
#include "Module1.h"
#include "record/Record.h"
#include "record/RecordWindow.h"
#include "dialogs/dlgAbout.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A catalogue list: held by the window, never shown.
QListWidget *HiddenList(const char *name, const QStringList &items, QWidget *parent)
{
    // The parent owns the list, so no caller deletes it. The explicit hide() matters: a child that
    // is merely unshown would appear together with its parent.
    auto *list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    list->setEnabled(false);
    list->hide();
    return list;
}

// The wheel over the list changes the choice, and so opens a dialog, only
// when the list has the focus.
class WheelNeedsFocus : public QObject {
public:
    using QObject::QObject;
    // The cast relies on the filter being installed on a widget, as the constructor does with
    // cbxCFunction.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Wheel && !static_cast<QWidget *>(watched)->hasFocus()) {
            // Returning true keeps the event from the list; ignoring it as well leaves it open to
            // the parent widgets.
            event->ignore();
            return true;
        }
        return false;
    }
};

// A pop-up under the list that maxVisibleItems bounds: styles that place it
// over the list ignore that bound and fill the screen's height.
class PopupBelow : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // Zero asks for a plain drop-down list; every other hint goes on to the base style.
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

// Builds and connects the controls but leaves the function list empty and the settings
// unsynchronised until Load() runs. The controls made without a parent get one in BuildLayout().
wndMain::wndMain()
    : QMainWindow(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      lblCFunction(new QLabel(QStringLiteral("C Run-time Library Functions:"))), cbxCFunction(new QComboBox),
      chkUCS(new QCheckBox(QStringLiteral("Use UNICODE versions of String Functions  when available"))),
      frmArgs(new QGroupBox(QStringLiteral("Pass Arguments:"))),
      optLP(new QRadioButton(QStringLiteral("always by value as Long Pointers"))),
      optSBA(new QRadioButton(QStringLiteral("by reference as Strings or Byte Arrays when possible"))), cdlHelp(this)
{
    setObjectName(QStringLiteral("wndMain"));
    auto *client = new QWidget;
    lbxMemFunction = HiddenList("lbxMemFunction", MemFunctions(), client);
    lbxStrFunction = HiddenList("lbxStrFunction", StrFunctions(), client);
    lbxWcsFunction = HiddenList("lbxWcsFunction", WcsFunctions(), client);
    lblCFunction->setObjectName(QStringLiteral("lblCFunction"));
    cbxCFunction->setObjectName(QStringLiteral("cbxCFunction"));
    cbxCFunction->setEditable(false);
    cbxCFunction->setMaxVisibleItems(20);
    // Built from the style's name, the proxy gets a base style of its own. Given the application's
    // style object instead, it would take ownership of that.
    auto *popupStyle = new PopupBelow(QApplication::style()->name());
    // setStyle() does not take ownership, so the combo box is made the parent to release the
    // style.
    popupStyle->setParent(cbxCFunction);
    cbxCFunction->setStyle(popupStyle);
    // Leaves out focus by wheel: otherwise turning the wheel over the list would first give it the
    // focus and so pass the filter's test.
    cbxCFunction->setFocusPolicy(Qt::StrongFocus);
    cbxCFunction->installEventFilter(new WheelNeedsFocus(cbxCFunction));
    lblCFunction->setBuddy(cbxCFunction);
    chkUCS->setObjectName(QStringLiteral("chkUCS"));
    frmArgs->setObjectName(QStringLiteral("frmArgs"));
    optLP->setObjectName(QStringLiteral("optLP"));
    optSBA->setObjectName(QStringLiteral("optSBA"));
    // Must come before the connections below, which use the actions it creates.
    BuildMenu();
    RecordWindow::AddShortcut(this, this);  // no control or menu item of its own

    connect(chkUCS, &QCheckBox::toggled, this, &wndMain::chkUCS_Click);
    connect(optLP, &QRadioButton::toggled, this, &wndMain::optLP_Click);
    connect(optSBA, &QRadioButton::toggled, this, &wndMain::optSBA_Click);
    // activated comes only from a user's choice, also when the same entry is chosen again, so
    // filling or clearing the list in code opens no dialog.
    connect(cbxCFunction, &QComboBox::activated, this, &wndMain::cbxCFunction_Click);
    connect(mnuHelpContents, &QAction::triggered, this, &wndMain::mnuHelpContents_Click);
    connect(mnuHowToUseHelp, &QAction::triggered, this, &wndMain::mnuHowToUseHelp_Click);
    connect(mnuAbout, &QAction::triggered, this, &wndMain::mnuAbout_Click);
    connect(mnuExit, &QAction::triggered, this, &wndMain::mnuExit_Click);

    BuildLayout(client);
    setWindowTitle(QStringLiteral("Tavix.dll Test"));
    setWindowIcon(QIcon(QStringLiteral(":/tavix.png")));
}

void wndMain::BuildMenu()
{
    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpContents = help->addAction(QStringLiteral("Help &Contents..."));
    mnuHelpContents->setShortcut(QKeySequence(Qt::Key_F1));
    mnuHowToUseHelp = help->addAction(QStringLiteral("&How to Use Help..."));
    help->addSeparator();
    mnuAbout = help->addAction(QStringLiteral("&About..."));
    mnuExit = help->addAction(QStringLiteral("E&xit"));
    mnuHelpContents->setObjectName(QStringLiteral("mnuHelpContents"));
    mnuHowToUseHelp->setObjectName(QStringLiteral("mnuHowToUseHelp"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
}

void wndMain::BuildLayout(QWidget *client)
{
    // Both buttons become children of frmArgs, which is what makes them exclude each other.
    auto *options = new QVBoxLayout(frmArgs);
    options->addWidget(optLP);
    options->addWidget(optSBA);
    auto *layout = new QVBoxLayout(client);
    layout->addWidget(lblCFunction);
    layout->addWidget(cbxCFunction);
    layout->addWidget(chkUCS);
    layout->addWidget(frmArgs);
    setCentralWidget(client);
    // The local variable hides the member function layout(), hence the qualified call. The window
    // then follows its size hint and cannot be resized.
    QMainWindow::layout()->setSizeConstraint(QLayout::SetFixedSize);  // a fixed single border
}

// Sets the settings directly because toggled is emitted only on a change: unchecking a box that is
// already unchecked runs no handler. The list is filled after UseUnicode is set, since that picks
// its second half.
void wndMain::Load()
{
    settings.UseUnicode = false;
    chkUCS->setChecked(false);
    settings.PassAsPointers = true;
    optLP->setChecked(true);
    FillFunctionList();
    // Leaves the error number at 1, "Operation not permitted", rather than 0.
    Tavix::seterrno(1);
}

// Memory functions come first, followed by either the Wcs or the Str names, never both. Any
// earlier choice is lost.
void wndMain::FillFunctionList()
{
    cbxCFunction->clear();
    for (const QListWidget *list : {lbxMemFunction, settings.UseUnicode ? lbxWcsFunction : lbxStrFunction})
        for (int i = 0; i < list->count(); ++i)
            cbxCFunction->addItem(list->item(i)->text());
    // Adding to an empty combo box selects its first entry; -1 undoes that, so no function appears
    // chosen.
    cbxCFunction->setCurrentIndex(-1);
}

// The text of the current entry is the key to the dialog. Recording is attached before the dialog
// is handed back, so it is in place before the caller can show it.
FunctionDialog *wndMain::LoadFunctionDialog()
{
    FunctionDialog *dialog = LoadDialog(cbxCFunction->currentText(), this, settings);
    if (dialog) {
        RecordExecutes(*dialog);
        RecordWindow::AddShortcut(dialog, this);
    }
    return dialog;
}

dlgAbout *wndMain::LoadAbout()
{
    auto *about = new dlgAbout(this);
    about->Load();
    return about;
}

void wndMain::chkUCS_Click()
{
    // Stored first, because FillFunctionList() reads it to choose between the two string lists.
    settings.UseUnicode = chkUCS->isChecked();
    FillFunctionList();
}

// Arrow keys move the selection between the options without a click.
void wndMain::optLP_Click()
{
    // toggled also fires on the button being switched off. Choosing optSBA therefore runs this
    // handler too, with optLP unchecked, and it must then leave the setting alone.
    if (optLP->isChecked())
        settings.PassAsPointers = true;
}

void wndMain::optSBA_Click()
{
    if (optSBA->isChecked())
        settings.PassAsPointers = false;
}

// Modal: returns when the dialog has closed and released itself.
void wndMain::cbxCFunction_Click()
{
    // A name without a dialog gives nullptr, and the choice then has no effect.
    if (FunctionDialog *dialog = LoadFunctionDialog())
        dialog->exec();
}

// The help handlers share cdlHelp, and ShowHelp() takes no arguments, so each sets HelpCommand
// before calling it. HelpFile keeps its value for later calls.
void wndMain::mnuHelpContents_Click()
{
    cdlHelp.HelpFile = QStringLiteral("Tavix.hlp");
    cdlHelp.HelpCommand = HelpComponent::HELP_CONTENTS;
    cdlHelp.ShowHelp();
}

void wndMain::mnuHowToUseHelp_Click()
{
    cdlHelp.HelpCommand = HelpComponent::HELP_HELPONHELP;
    cdlHelp.ShowHelp();
}

void wndMain::mnuAbout_Click() { LoadAbout()->exec(); }

// Goes through closeEvent(), so Exit and the title bar's close button end the program the same
// way.
void wndMain::mnuExit_Click() { close(); }

void wndMain::closeEvent(QCloseEvent *event)
{
    cdlHelp.HelpCommand = HelpComponent::HELP_QUIT;
    cdlHelp.ShowHelp();
    event->accept();
    // Asks the application to end without waiting for the last window to close, which another open
    // window would otherwise delay.
    QCoreApplication::quit();
}
