// SPDX-License-Identifier: MIT
// The main window: start-up, the lists, the settings, dispatch, the Help
// menu and the About box, driven through the real widgets.
#include "Binding.h"
#include "Dispatch.h"
#include "FunctionDialog.h"
#include "Module1.h"
#include "ScriptedPrompter.h"
#include "dialogs/dlgAbout.h"
#include "wndMain.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

// A dialog under the name of one with two functions, with two placeholders,
// to drive the frame's Load: the function table gives its FunctionIndex.
class dlgProbe : public FunctionDialog {
public:
    explicit dlgProbe(QWidget *owner) : FunctionDialog(owner, "dlgStrchr", QStringLiteral("Find the @ one (@), @."))
    {
        txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
        Placeholders({{"first", "last"}, {"A", "B"}});
    }
    void ClearFields() override { SetText(txtBuffer, QStringLiteral("cleared")); }
    QLineEdit *txtBuffer;

private:
    void btnExecute_Click() override {}
};

class MainTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startUp();
    void wideList();
    void listsRunParallel();
    void optionsLeaveTheChoice();
    void keyboardAndNames();
    void dispatchRows_data();
    void dispatchRows();
    void everyDialogOpens();
    void modalOpening();
    void frameLoad_data();
    void frameLoad();
    void placementClampsAtTheEdges();
    void besideTheMainWindow_data();
    void besideTheMainWindow();
    void helpContentsByF1();
    void viewerTopics();
    void viewerSearch();
    void helpOnHelpKeepsTheFile();
    void exitClosesHelp();
    void aboutBox();

private:
    QStringList Items() const;
    std::unique_ptr<wndMain> w;
};

void MainTest::init()
{
    Tavix::seterrno(0);
    w = std::make_unique<wndMain>();
    w->Load();
}

void MainTest::cleanup() { w.reset(); }

QStringList MainTest::Items() const
{
    QStringList items;
    for (int i = 0; i < w->cbxCFunction->count(); ++i)
        items << w->cbxCFunction->itemText(i);
    return items;
}

void MainTest::startUp()
{
    const QStringList items = Items();
    QCOMPARE(items.size(), 41);
    QCOMPARE(items.front(), "memset");
    QCOMPARE(items[9], "_strerror");
    QCOMPARE(items[10], "strlen");
    QCOMPARE(items.back(), "setlocale");
    QCOMPARE(w->cbxCFunction->currentIndex(), -1);
    QVERIFY(!w->cbxCFunction->isEditable());
    QVERIFY(!w->chkUCS->isChecked());
    QVERIFY(w->optLP->isChecked() && !w->optSBA->isChecked());
    QVERIFY(!w->settings.UseUnicode && w->settings.PassAsPointers);
    QCOMPARE(Tavix::geterrno(), 1);  // the first library call
    QCOMPARE(w->windowTitle(), "Tavix.dll Test");
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QStringList menu;
    for (const QAction *item : w->menuBar()->actions().front()->menu()->actions())
        menu << (item->isSeparator() ? "-" : item->text());
    QCOMPARE(menu, QStringList({"Help &Contents...", "&How to Use Help...", "-", "&About...", "E&xit"}));
    QCOMPARE(w->menuBar()->actions().front()->text(), "&Help");
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCOMPARE(w->minimumSize(), w->maximumSize());  // a fixed border
    for (QListWidget *list : {w->lbxMemFunction, w->lbxStrFunction, w->lbxWcsFunction})
        QVERIFY(!list->isVisible() && !list->isEnabled());
    QCOMPARE(w->lbxMemFunction->count() + w->lbxStrFunction->count() + w->lbxWcsFunction->count(), 72);
}

void MainTest::wideList()
{
    w->cbxCFunction->setCurrentIndex(12);
    QTest::mouseClick(w->chkUCS, Qt::LeftButton);
    QVERIFY(w->settings.UseUnicode);
    QStringList items = Items();
    QCOMPARE(items.size(), 41);
    QCOMPARE(items.front(), "memset");
    QCOMPARE(items[10], "wcslen");
    QCOMPARE(items.back(), "_wsetlocale");
    QCOMPARE(w->cbxCFunction->currentIndex(), -1);
    QTest::mouseClick(w->chkUCS, Qt::LeftButton);
    QVERIFY(!w->settings.UseUnicode);
    QCOMPARE(Items().back(), "setlocale");
    QCOMPARE(w->cbxCFunction->currentIndex(), -1);
}

// Twins share a position and a dialog; every name has exactly one row.
void MainTest::listsRunParallel()
{
    const QStringList narrow = StrFunctions(), wide = WcsFunctions();
    QCOMPARE(narrow.size(), 31);
    QCOMPARE(wide.size(), 31);
    QStringList all = MemFunctions() + narrow + wide;
    QCOMPARE(all.removeDuplicates(), 0);
    for (int i = 0; i < narrow.size(); ++i) {
        QVERIFY2(DialogOf(narrow[i]), qPrintable(narrow[i]));
        QCOMPARE(QLatin1String(DialogOf(wide[i])), QLatin1String(DialogOf(narrow[i])));
    }
    for (const QString &name : MemFunctions())
        QVERIFY2(DialogOf(name), qPrintable(name));
    QStringList dialogs = DispatchDialogs();
    QCOMPARE(dialogs.size(), 28);
    QCOMPARE(dialogs.removeDuplicates(), 0);
}

void MainTest::optionsLeaveTheChoice()
{
    w->cbxCFunction->setCurrentIndex(15);
    QTest::mouseClick(w->optSBA, Qt::LeftButton);
    QVERIFY(!w->settings.PassAsPointers);
    QVERIFY(w->optSBA->isChecked() && !w->optLP->isChecked());
    QCOMPARE(w->cbxCFunction->currentIndex(), 15);
    // From the keyboard: the arrow moves the selection back.
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->optSBA->setFocus();
    QTest::keyClick(w->optSBA, Qt::Key_Up);
    QVERIFY(w->optLP->isChecked());
    QVERIFY(w->settings.PassAsPointers);
    QCOMPARE(w->cbxCFunction->currentIndex(), 15);
}

// The controls are known by their texts, and Tab reads them in order.
void MainTest::keyboardAndNames()
{
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    auto name = [](QObject *o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
    QCOMPARE(name(w->cbxCFunction), "C Run-time Library Functions:");
    QCOMPARE(name(w->chkUCS), "Use UNICODE versions of String Functions  when available");
    QCOMPARE(name(w->optSBA), "by reference as Strings or Byte Arrays when possible");
    QCOMPARE(QApplication::focusWidget(), w->cbxCFunction);
    for (QWidget *next : {static_cast<QWidget *>(w->chkUCS), static_cast<QWidget *>(w->optLP)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Space toggles the check box from the keyboard, as a click does.
    QTest::keyClick(w->optLP, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(w->chkUCS, Qt::Key_Space);
    QVERIFY(w->settings.UseUnicode);
    QCOMPARE(w->cbxCFunction->itemText(10), "wcslen");
}

void MainTest::dispatchRows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("wcscoll") << "wcscoll" << "dlgStrcmp";
    QTest::newRow("_strnicmp") << "_strnicmp" << "dlgStrncmp";
    QTest::newRow("_swab") << "_swab" << "dlgMemcpy";
    QTest::newRow("_wstrtime") << "_wstrtime" << "dlg_Strdate";
    QTest::newRow("_memccpy") << "_memccpy" << "dlg_Memccpy";
    QTest::newRow("_strerror") << "_strerror" << "dlg_Strerror";
    QTest::newRow("wcslen") << "wcslen" << "dlgStrlen";
    QTest::newRow("case matters") << "STRLEN" << "";
    QTest::newRow("no blanks") << "strlen " << "";
}

void MainTest::dispatchRows()
{
    QFETCH(QString, name);
    QFETCH(QString, dialog);
    const char *found = DialogOf(name);
    QCOMPARE(found ? QString::fromLatin1(found) : QString(), dialog);
}

// Each dialog opens for each of its names, in either width, captioned with
// the name, its description in one or two lines, and is released when
// cancelled. Opened from a main window at the bottom right of the screen,
// each ends exactly at its edges, whatever texts its Load set.
void MainTest::everyDialogOpens()
{
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QRect screen = w->screen()->geometry();
    w->move(screen.right() - 40, screen.bottom() - 30);
    for (bool wide : {false, true}) {
        if (w->chkUCS->isChecked() != wide)
            QTest::mouseClick(w->chkUCS, Qt::LeftButton);
        for (int i = 0; i < w->cbxCFunction->count(); ++i) {
            w->cbxCFunction->setCurrentIndex(i);
            const QString name = w->cbxCFunction->currentText();
            QPointer<FunctionDialog> dialog = w->LoadFunctionDialog();
            QVERIFY2(dialog, qPrintable(name));
            QCOMPARE(dialog->objectName(), QLatin1String(DialogOf(name)));
            QCOMPARE(dialog->windowTitle(), name);
            QCOMPARE(dialog->parentWidget(), w.get());
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
            QVERIFY2(dialog->frameGeometry().bottomRight() == screen.bottomRight(), qPrintable(name));
            QVERIFY2(dialog->lblInfo->height() <= 2 * dialog->lblInfo->fontMetrics().lineSpacing(), qPrintable(name));
            QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
            QTRY_VERIFY(dialog.isNull());
        }
    }
}

// The one path through the real modal opening: choosing from the keyboard
// opens the dialog modally, and the choice returns once it is closed.
void MainTest::modalOpening()
{
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->cbxCFunction->setCurrentIndex(9);
    w->cbxCFunction->setFocus();
    QString caption;
    bool modal = false;
    QPointer<QWidget> seen;
    QTimer::singleShot(0, [&] {
        seen = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<FunctionDialog *>(seen.data())) {
            caption = dialog->windowTitle();
            modal = dialog->isModal() && dialog->parentWidget() == w.get();
            QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
        }
    });
    QTest::keyClick(w->cbxCFunction, Qt::Key_Down);
    QCOMPARE(caption, "strlen");
    QVERIFY(modal);
    QTRY_VERIFY(seen.isNull());
    QCOMPARE(w->cbxCFunction->currentText(), "strlen");
}

void MainTest::frameLoad_data()
{
    QTest::addColumn<bool>("wide");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("info");
    QTest::newRow("strchr") << false << "strchr" << 1 << "Find the first one (A), @.";
    QTest::newRow("wcsrchr") << true << "wcsrchr" << 2 << "Find the last one (B), @.";
    QTest::newRow("no match") << false << "strlen" << 0 << "Find the  one (), @.";
}

// Caption, FunctionIndex, placeholders and ClearFields, in the frame's Load.
void MainTest::frameLoad()
{
    QFETCH(bool, wide);
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, info);
    if (wide)
        QTest::mouseClick(w->chkUCS, Qt::LeftButton);
    w->cbxCFunction->setCurrentIndex(w->cbxCFunction->findText(name));
    std::unique_ptr<dlgProbe> dialog = std::make_unique<dlgProbe>(w.get());
    dialog->Load(ContextOf("dlgStrchr", w->cbxCFunction->currentText(), w->settings));
    QCOMPARE(dialog->windowTitle(), name);
    QCOMPARE(int(dialog->FunctionIndex), index);
    QCOMPARE(dialog->lblInfo->text(), info);
    QCOMPARE(dialog->txtBuffer->text(), "cleared");
}

void MainTest::placementClampsAtTheEdges()
{
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QRect screen = w->screen()->geometry();
    w->move(screen.right() - 40, screen.bottom() - 30);
    w->cbxCFunction->setCurrentIndex(10);
    QPointer<FunctionDialog> dialog = w->LoadFunctionDialog();
    QVERIFY(dialog);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    QCOMPARE(dialog->frameGeometry().right(), screen.right());
    QCOMPARE(dialog->frameGeometry().bottom(), screen.bottom());
    delete dialog;
    // Beyond the left and top edges nothing holds it back.
    w->move(screen.left() - 200, screen.top() - 150);
    dialog = w->LoadFunctionDialog();
    QVERIFY(dialog->frameGeometry().left() < screen.left());
    QVERIFY(dialog->frameGeometry().top() < screen.top());
    delete dialog;
}

// The record and help windows: right of the main window, level with its top,
// or below it, level with its left edge, when the screen has no room to its
// right; the side with more room when neither fits; always on the screen.
void MainTest::besideTheMainWindow_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("at");
    const QSize window(560, 440);
    QTest::newRow("right") << QRect(0, 0, 400, 200) << window << QPoint(400, 0);
    QTest::newRow("right, exactly") << QRect(100, 50, 364, 200) << window << QPoint(464, 50);
    QTest::newRow("below") << QRect(500, 100, 400, 200) << window << QPoint(464, 300);
    QTest::newRow("below, moved in from the right") << QRect(700, 0, 300, 200) << window << QPoint(464, 200);
    QTest::newRow("neither: more room below") << QRect(600, 300, 400, 200) << window << QPoint(464, 328);
    QTest::newRow("right, moved up onto the screen") << QRect(0, 400, 200, 350) << window << QPoint(200, 328);
    QTest::newRow("main beyond the top left") << QRect(-300, -100, 400, 200) << window << QPoint(100, 0);
    QTest::newRow("larger than the screen") << QRect(0, 0, 400, 200) << QSize(1200, 900) << QPoint(0, 0);
}

void MainTest::besideTheMainWindow()
{
    QFETCH(QRect, main);
    QFETCH(QSize, window);
    QFETCH(QPoint, at);
    QCOMPARE(BesideTopLeft(main, window, QRect(0, 0, 1024, 768)), at);
}

// F1 and the menu hand their command to the viewer's own process, which the
// bench starts once and reuses.
void MainTest::helpContentsByF1()
{
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(w->mnuHelpContents->shortcut(), QKeySequence(Qt::Key_F1));
    QTest::keyClick(w.get(), Qt::Key_F1);
    QProcess *viewer = w->cdlHelp.Viewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->state(), QProcess::Running);
    QCOMPARE(viewer->arguments(), QStringList{kHelpViewerOption});
    QCOMPARE(w->cdlHelp.HelpFile, "Tavix.hlp");
    QCOMPARE(w->cdlHelp.HelpCommand, 3);
    const qint64 pid = viewer->processId();
    QVERIFY(pid != QCoreApplication::applicationPid());
    QTest::keyClick(w.get(), Qt::Key_F1);
    QCOMPARE(w->cdlHelp.Viewer(), viewer);
    QCOMPARE(viewer->processId(), pid);
}

// The viewer itself: the file's topics, its links, its own help, and a file it
// cannot find, which it reports itself.
void MainTest::viewerTopics()
{
    HelpViewer viewer(nullptr);
    viewer.ShowContents("Tavix.hlp");
    QCOMPARE(viewer.CurrentTopic(), "contents");
    QCOMPARE(viewer.windowTitle(), "Tavix Help");
    // The file has a topic for every function of the catalogue.
    const QStringList topics = viewer.Topics();
    for (const QString &name : MemFunctions() + StrFunctions() + WcsFunctions())
        QVERIFY2(topics.contains(name), qPrintable(name));
    // Its contents tell how to see the record and how to replay it.
    for (const char *told : {"Ctrl+R", "record window", "Ctrl+A", "Tavix --replay FILE"})
        QVERIFY2(viewer.txtTopic->toPlainText().contains(QLatin1String(told)), told);
    viewer.ShowTopic("wcslen");
    QVERIFY(viewer.txtTopic->toPlainText().contains("wcslen"));
    QCOMPARE(viewer.windowTitle(), "Tavix Help - wcslen");
    // A link of the contents opens its topic.
    emit viewer.txtTopic->anchorClicked(QUrl("#_strnicoll"));
    QCOMPARE(viewer.CurrentTopic(), "_strnicoll");
    viewer.ShowHelpOnHelp();
    QVERIFY(viewer.txtTopic->toPlainText().contains("How to Use Help"));
    viewer.ShowContents("Missing.hlp");
    QVERIFY(viewer.txtTopic->toPlainText().contains("\"Missing.hlp\" cannot be found"));
}

// Search keeps the topics that hold every word, whatever their case; Enter
// opens the first, and an empty search shows all again.
void MainTest::viewerSearch()
{
    HelpViewer viewer(nullptr);
    viewer.ShowContents("Tavix.hlp");
    auto shown = [&] {
        QStringList titles;
        for (int row = 0; row < viewer.lbxTopics->count(); ++row)
            if (!viewer.lbxTopics->item(row)->isHidden())
                titles << viewer.lbxTopics->item(row)->text();
        return titles;
    };
    QTest::keyClicks(viewer.txtSearch, "DESSERTS");
    QCOMPARE(shown(), QStringList({"_strrev", "_wcsrev"}));
    QTest::keyClick(viewer.txtSearch, Qt::Key_Return);
    QCOMPARE(viewer.CurrentTopic(), "_strrev");
    viewer.txtSearch->setText("desserts UTF-16");
    QCOMPARE(shown(), QStringList({"_wcsrev"}));
    viewer.txtSearch->setText("no such word");
    QVERIFY(shown().isEmpty());
    QTest::keyClick(viewer.txtSearch, Qt::Key_Return);
    QCOMPARE(viewer.CurrentTopic(), "_strrev");
    viewer.txtSearch->clear();
    QCOMPARE(shown().size(), viewer.Topics().size());
}

void MainTest::helpOnHelpKeepsTheFile()
{
    w->mnuHowToUseHelp->trigger();
    QCOMPARE(w->cdlHelp.HelpCommand, 4);
    QCOMPARE(w->cdlHelp.HelpFile, QString());
    QCOMPARE(w->cdlHelp.Viewer()->state(), QProcess::Running);
    w->mnuHelpContents->trigger();
    w->mnuHowToUseHelp->trigger();
    QCOMPARE(w->cdlHelp.HelpFile, "Tavix.hlp");
}

// Exit tells the viewer to quit, and it ends of itself; so does a viewer
// whose bench ended without a word.
void MainTest::exitClosesHelp()
{
    w->show();
    w->mnuHelpContents->trigger();
    QPointer<QProcess> viewer = w->cdlHelp.Viewer();
    QVERIFY(viewer && viewer->state() == QProcess::Running);
    QSignalSpy ended(viewer.data(), &QProcess::finished);
    w->mnuExit->trigger();
    QVERIFY(!w->isVisible());
    QVERIFY(ended.count() == 1 || ended.wait(5000));
    QCOMPARE(viewer->exitStatus(), QProcess::NormalExit);
    QCOMPARE(viewer->exitCode(), 0);
    w->mnuHelpContents->trigger();
    viewer = w->cdlHelp.Viewer();
    QCOMPARE(viewer->state(), QProcess::Running);
    viewer->closeWriteChannel();
    QVERIFY(viewer->waitForFinished(5000));
    QCOMPARE(viewer->exitStatus(), QProcess::NormalExit);
}

void MainTest::aboutBox()
{
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QPointer<dlgAbout> about = w->LoadAbout();
    QCOMPARE(about->windowTitle(), "About...");
    QCOMPARE(about->Label1->text(), "Test of Tavix.dll version 1.00");
    QVERIFY(!about->Label2->text().isEmpty());
    QVERIFY(about->btnOK->isDefault());
    QVERIFY(!about->picIcon->pixmap().isNull());
    const QPoint client = w->centralWidget()->mapToGlobal(QPoint(0, 0));
    QCOMPARE(about->pos(), client + QPoint(16, 16));  // 240 twips at 15 twips per pixel
    QVERIFY(!(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    about->show();
    QVERIFY(QTest::qWaitForWindowActive(about.data()));
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QTest::keyClick(about.data(), Qt::Key_Return);
    QTRY_VERIFY(about.isNull());
    // OK and the close box release it too.
    for (bool byOK : {true, false}) {
        about = w->LoadAbout();
        about->show();
        if (byOK)
            QTest::mouseClick(about->btnOK, Qt::LeftButton);
        else
            about->close();
        QTRY_VERIFY(about.isNull());
    }
}

QTEST_MAIN(MainTest)
#include "test_main.moc"
