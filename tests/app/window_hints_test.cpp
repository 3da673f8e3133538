// Hints: tooltips on the window's boxes and the status line following the pointer.
#include <QHelpEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>

#include "app/hints.h"
#include "window_fixture.h"

using korvanel::test::Window;

// Each test gets a fresh window from init(). The pointer tests go through real mouse moves, the
// tooltip tests through events sent directly, and hintParts checks the splitting of hint texts
// alone.
class WindowHintsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void statusLineFollowsThePointer_data();
  void statusLineFollowsThePointer();
  void tooltipsOnlyOnTheWindowsBoxes();
  void hintParts();

 private:
  // Moves the pointer to the widget's centre, so the window sees it enter as it would a user's.
  void PointAt(const char* name) { QTest::mouseMove(w_->form->findChild<QWidget*>(name)); }
  std::unique_ptr<Window> w_;
};

void WindowHintsTest::init() {
  // The old window goes first, so the pointer cannot pass over it on its way to the corner and two
  // windows never exist at once.
  w_.reset();
  QCursor::setPos(0, 0);  // away from where the window opens
  w_ = std::make_unique<Window>();
  w_->form->show();
  // Exposed is enough here: pointer moves need a window on screen, not the keyboard focus.
  QVERIFY(QTest::qWaitForWindowExposed(w_->form.get()));
}

void WindowHintsTest::statusLineFollowsThePointer_data() {
  QTest::addColumn<QStringList>("path");
  QTest::addColumn<QStringList>("status");
  const QString fai = "目安：砂利又は砂35、砂質土30、粘土を含む砂質土25（あくまで目安です）";
  // Entry i of the second list is the status text expected after moving to entry i of the first.
  // The empty text shows that the previous hint is cleared.
  QTest::newRow("fai, then a box without a hint")
      << QStringList{"me_fai", "me_l1"} << QStringList{fai, ""};
  // A hint without a bar still fills the status line as a whole, although me_hd shows no tooltip
  // below.
  QTest::newRow("fai, then a hint without a bar")
      << QStringList{"me_fai", "me_hd"} << QStringList{fai, "擁壁高さ"};
  QTest::newRow("from box to box")
      << QStringList{"me_t1", "me_hd", "me_myu"}
      << QStringList{"壁板上部厚み", "擁壁高さ",
                     "目安：砂利又は砂0.50、砂質土0.40、粘土を含む砂質土0.30（あくまで目安です）"
                     "\u3000\u3000参考までに、μ=tanφという式も存在します"};
  // Controls with and without a hint alternate, so each expected empty text follows a filled one
  // and proves that it was cleared.
  QTest::newRow("labels, picture, memo and buttons have none")
      << QStringList{"me_c", "Label4", "me_gm", "Image1", "me_cg", "Memo1", "me_ka", "Button1"}
      << QStringList{"粘着力（kN/㎡）［安全の為、粘土でも0を入れることが多い］",
                     "",
                     "土の単位重量（kN/m3）行政庁による。16～19程度が多い。"
                     "目安：砂利又は砂18、砂質土17、粘土を含む砂質土16（あくまで目安です）",
                     "",
                     "コンクリートの単位重量（ｋＮ/m3）",
                     "",
                     "目安：砂利又は砂0.35、砂質土0.40、粘土を含む砂質土0.50（あくまで目安です）"
                     "\u3000一般式:Ｋa=tan2 (45-φ/2)",
                     ""};
}

void WindowHintsTest::statusLineFollowsThePointer() {
  QFETCH(QStringList, path);
  QFETCH(QStringList, status);
  // Nothing may be shown before the first move, or a leftover text could pass for the first hint.
  QVERIFY(w_->StatusBar()->currentMessage().isEmpty());
  for (qsizetype i = 0; i < path.size(); ++i) {
    PointAt(path[i].toUtf8().constData());
    QCOMPARE(w_->StatusBar()->currentMessage(), status[i]);
  }
}

void WindowHintsTest::tooltipsOnlyOnTheWindowsBoxes() {
  // The tooltip a control shows itself; one without a tooltip leaves the event to others.
  const auto tooltipShown = [](QWidget* widget) {
    const QPoint centre = widget->rect().center();
    // Sending the event directly avoids the hover delay and asks exactly this widget.
    QHelpEvent event(QEvent::ToolTip, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &event);
    // An earlier tooltip may still be visible when me_hd is asked. A widget without one ignores
    // the event, so the accepted flag keeps the old text from being taken for its own.
    return event.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  QCOMPARE(tooltipShown(w_->Box("me_fai")), "内部摩擦角（度）");
  QCOMPARE(tooltipShown(w_->Box("me_myu")), "支持地盤摩擦係数");
  QCOMPARE(tooltipShown(w_->Box("me_hd")), "");
  QCOMPARE(tooltipShown(w_->Box("me_t1")), "");
  QCOMPARE(tooltipShown(w_->form->findChild<QWidget*>("Panel1")), "");
  QCOMPARE(tooltipShown(w_->form.get()), "");
  // The property is checked as well, since it stays the same whichever tooltip happens to be on
  // screen.
  QCOMPARE(w_->Box("me_fai")->toolTip(), "内部摩擦角（度）");
  QCOMPARE(w_->Box("me_hd")->toolTip(), "");
  QCOMPARE(w_->Box("me_t1")->toolTip(), "");
  QCOMPARE(w_->form->toolTip(), "");
  QCOMPARE(w_->form->findChild<QWidget*>("Panel1")->toolTip(), "");
}

void WindowHintsTest::hintParts() {
  // The split is at the first bar only: "a|b|c" gives "a" and "b|c".
  QCOMPARE(korvanel::ShortHint("a|b|c"), "a");
  QCOMPARE(korvanel::LongHint("a|b|c"), "b|c");
  // Without a bar both parts are the whole text.
  QCOMPARE(korvanel::ShortHint("abc"), "abc");
  QCOMPARE(korvanel::LongHint("abc"), "abc");
  // With a bar at the end the long part is empty and does not fall back to "abc".
  QCOMPARE(korvanel::LongHint("abc|"), "");
}

QTEST_MAIN(WindowHintsTest)
#include "window_hints_test.moc"
