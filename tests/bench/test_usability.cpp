// SPDX-License-Identifier: MIT
// What a keyboard, mouse or screen-reader user meets in the main window and
// in every dialog, driven through the real widgets and Qt's accessibility
// interface.
#include "DialogFixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

QAccessibleInterface *Access(QObject *o) { return QAccessible::queryAccessibleInterface(o); }

QString NameOf(QObject *o) { return Access(o)->text(QAccessible::Name); }

// Every catalogue name, each dialog once per width.
QStringList OneNamePerDialog()
{
    QStringList names;
    QStringList seen;
    for (const QString &name : MemFunctions() + StrFunctions() + WcsFunctions()) {
        const QString key = QLatin1String(DialogOf(name)) + (WcsFunctions().contains(name) ? u'W' : u'N');
        if (!seen.contains(key) && FactoryOf(DialogOf(name))) {
            seen << key;
            names << name;
        }
    }
    return names;
}

// The boxes a label stands over, as the user reads them: top to bottom, then
// left to right.
QList<QWidget *> LabelledBoxes(QWidget *dialog)
{
    QList<QWidget *> boxes;
    for (QLabel *label : dialog->findChildren<QLabel *>())
        if (label->buddy())
            boxes << label->buddy();
    std::sort(boxes.begin(), boxes.end(), [](QWidget *a, QWidget *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return boxes;
}

QLabel *LabelOf(QWidget *dialog, QWidget *box)
{
    for (QLabel *label : dialog->findChildren<QLabel *>())
        if (label->buddy() == box)
            return label;
    return nullptr;
}

bool ReadOnly(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->isReadOnly();
    if (auto *multi = qobject_cast<QPlainTextEdit *>(box))
        return multi->isReadOnly();
    return false;
}

void Wheel(QWidget *widget, int delta)
{
    const QPointF at = widget->rect().center();
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class UsabilityTest : public DialogTest {
    Q_OBJECT
private slots:
    void toggleActionRebuildsTheList();
    void dialogsReadInOrder();
    void focusStartsWhereTheUserTypes();
    void wheelNeedsFocus();
    void popupShowsTwentyNames();
};

// A screen reader toggles the box without a click; the list follows anyway,
// and so does a change made in code.
void UsabilityTest::toggleActionRebuildsTheList()
{
    QAccessibleActionInterface *actions = Access(f->w->chkUCS)->actionInterface();
    QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    f->w->cbxCFunction->setCurrentIndex(12);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(f->w->chkUCS->isChecked());
    QVERIFY(f->w->settings.UseUnicode);
    QCOMPARE(f->w->cbxCFunction->itemText(10), "wcslen");
    QCOMPARE(f->w->cbxCFunction->currentIndex(), -1);
    f->w->chkUCS->setChecked(false);
    QVERIFY(!f->w->settings.UseUnicode);
    QCOMPARE(f->w->cbxCFunction->itemText(10), "strlen");
}

// Every dialog presents lblInfo, then each box after its label, top to
// bottom, then the buttons; each box is announced by its label's text and
// related to that label, and the buttons offer their press, which closes the
// first dialog through its Cancel.
void UsabilityTest::dialogsReadInOrder()
{
    bool pressed = false;
    for (const QString &name : OneNamePerDialog()) {
        QPointer<FunctionDialog> dialog = f->Open(name);
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        QList<QObject *> expected{dialog->lblInfo};
        for (QWidget *box : LabelledBoxes(dialog)) {
            QLabel *label = LabelOf(dialog, box);
            expected << label << box;
            // A drop-down list's name is its current item on this platform;
            // the label relation below names it.
            if (!qobject_cast<QComboBox *>(box))
                QVERIFY2(NameOf(box) == label->text(), qPrintable(name + ": " + box->objectName()));
            const auto labelled = Access(label)->relations(QAccessible::Labelled);
            QVERIFY2(std::any_of(labelled.begin(), labelled.end(),
                                 [&](const auto &r) { return r.first->object() == box; }),
                     qPrintable(name + ": " + box->objectName()));
        }
        expected << dialog->btnExecute << dialog->btnClear << dialog->btnCancel;
        QAccessibleInterface *tree = Access(dialog);
        QList<QObject *> seen;
        for (int i = 0; i < tree->childCount(); ++i)
            if (expected.contains(tree->child(i)->object()))
                seen << tree->child(i)->object();
        QVERIFY2(seen == expected, qPrintable(name));
        for (QPushButton *button : {dialog->btnExecute, dialog->btnClear, dialog->btnCancel})
            QVERIFY(Access(button)->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        if (pressed) {
            delete dialog;
            continue;
        }
        Access(dialog->btnCancel)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY2(dialog.isNull(), qPrintable(name));
        pressed = true;
    }
}

// Never a read-only box: the first one in reading order that takes typing.
void UsabilityTest::focusStartsWhereTheUserTypes()
{
    for (const QString &name : OneNamePerDialog()) {
        QPointer<FunctionDialog> dialog = f->Open(name);
        QVERIFY(QTest::qWaitForWindowActive(dialog.data()));
        QWidget *focused = QApplication::focusWidget();
        QWidget *first = nullptr;
        QList<QWidget *> order = LabelledBoxes(dialog);
        for (QWidget *box : order << dialog->btnExecute)
            if (!first && !ReadOnly(box) && !qobject_cast<QListWidget *>(box))
                first = box;
        QVERIFY2(focused == first, qPrintable(name + ": " + (focused ? focused->objectName() : "none")));
        delete dialog;
    }
}

// Over the list without focus the wheel changes nothing and opens nothing;
// with focus it moves the choice, which opens that function's dialog.
void UsabilityTest::wheelNeedsFocus()
{
    QVERIFY(QTest::qWaitForWindowActive(f->w.get()));
    f->w->cbxCFunction->setCurrentIndex(10);
    f->w->chkUCS->setFocus();
    QString opened;
    auto closeWhatOpens = [&] {
        QTimer::singleShot(0, [&] {
            if (auto *dialog = qobject_cast<FunctionDialog *>(QApplication::activeModalWidget())) {
                opened = dialog->windowTitle();
                dialog->close();
            }
        });
    };
    closeWhatOpens();
    Wheel(f->w->cbxCFunction, -120);
    QCOMPARE(f->w->cbxCFunction->currentIndex(), 10);
    QCoreApplication::processEvents();
    QCOMPARE(opened, QString());
    QVERIFY(!f->w->cbxCFunction->hasFocus());
    f->w->cbxCFunction->setFocus();
    closeWhatOpens();
    Wheel(f->w->cbxCFunction, -120);
    QCOMPARE(f->w->cbxCFunction->currentIndex(), 11);
    QCOMPARE(opened, "_strset");
}

// About twenty names and a scroll bar for the rest, not a column of the
// whole screen's height.
void UsabilityTest::popupShowsTwentyNames()
{
    QVERIFY(QTest::qWaitForWindowActive(f->w.get()));
    QComboBox *list = f->w->cbxCFunction;
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    const int rows = view->viewport()->height() / view->sizeHintForRow(0);
    QVERIFY2(rows >= 18 && rows <= 21, qPrintable(QString::number(rows)));
    QVERIFY(view->verticalScrollBar()->isVisible());
    list->hidePopup();
}

QTEST_MAIN(UsabilityTest)
#include "test_usability.moc"
