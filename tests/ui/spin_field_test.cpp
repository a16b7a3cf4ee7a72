#include "ui/widgets/spin_field.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <climits>
#include <memory>
#include <vector>

namespace orvalen {
namespace {

struct FieldSettings {
  int min, max, length, value;
};
// The year, month and hour fields of the main window.
constexpr FieldSettings Year{1900, 2300, 4, 2011};
constexpr FieldSettings Month{0, 0, 0, 11};
constexpr FieldSettings Hour{0, 23, 2, 0};

// Gives the tests the style option that places the arrow buttons.
class ProbedField : public SpinField {
 public:
  using SpinField::initStyleOption;
};

// A field in a shown window beside a line edit that can take the focus.
class SpinFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QHBoxLayout(&window_);
    layout->addWidget(&field_);
    layout->addWidget(&other_);
    field_.setLocale(QLocale::c());
    window_.show();
    QApplication::setActiveWindow(&window_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  // Applies the settings, puts the focus in the field and starts counting
  // changed() and refused() from there.
  void use(const FieldSettings& settings) {
    field_.setMinValue(settings.min);
    field_.setMaxValue(settings.max);
    field_.setMaxLength(settings.length);
    field_.setValue(settings.value);
    field_.setFocus();
    ASSERT_TRUE(field_.hasFocus());
    resetSpies();
  }

  void resetSpies() {
    changedSpy_ = std::make_unique<QSignalSpy>(&field_, &SpinField::changed);
    refusedSpy_ = std::make_unique<QSignalSpy>(&field_, &SpinField::refused);
  }

  // Replaces the whole text by typing, as a user would.
  void retype(const QString& text) {
    QTest::keyClick(&field_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field_, Qt::Key_Backspace);
    QTest::keyClicks(&field_, text);
  }

  void leaveField() {
    other_.setFocus();
    ASSERT_FALSE(field_.hasFocus());
  }

  std::vector<int> emitted() const {
    std::vector<int> values;
    for (const auto& arguments : *changedSpy_) values.push_back(arguments.at(0).toInt());
    return values;
  }

  QWidget window_;
  ProbedField field_;
  QLineEdit other_;
  std::unique_ptr<QSignalSpy> changedSpy_, refusedSpy_;
};

TEST_F(SpinFieldTest, TypedNumberIsReadAsTypedAndClampedWhenTheFocusLeaves) {
  const struct {
    FieldSettings settings;
    QString typed;
    int read;           // value() while the field has the focus
    QString textAfter;  // once the focus has left
  } cases[] = {
      {Year, "2999", 2999, "2300"}, {Year, "1850", 1850, "1900"}, {Year, "2100", 2100, "2100"},
      {Year, "", 1900, ""},         {Year, "-", 1900, "-"},       {Hour, "30", 30, "23"},
      {Hour, "-5", -5, "0"},        {Month, "40", 40, "40"},      {Month, "-3", -3, "-3"},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.typed.toStdString());
    use(example.settings);
    retype(example.typed);
    EXPECT_EQ(example.typed, field_.text());
    EXPECT_EQ(example.read, field_.value());
    resetSpies();

    leaveField();
    EXPECT_EQ(example.textAfter, field_.text());
    if (example.textAfter == example.typed)
      EXPECT_EQ(std::vector<int>{}, emitted());
    else
      EXPECT_EQ(std::vector<int>{example.textAfter.toInt()}, emitted());
  }
}

TEST_F(SpinFieldTest, TextThatIsNoWholeNumberReadsAsMinValue) {
  const struct {
    QString text;
    int read;
  } cases[] = {
      {"", 1900},
      {"-", 1900},
      {"+", 1900},
      {"--5", 1900},
      {"12-3", 1900},
      {"1.5", 1900},
      {"99999999999", 1900},
      {"2147483648", 1900},
      {"-2147483649", 1900},
      {"+2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"007", 7},
      {"+0", 0},
      {"-0", 0},
  };
  use({1900, 2300, 0, 2011});
  for (const auto& example : cases) {
    retype(example.text);
    EXPECT_EQ(example.text, field_.text());
    EXPECT_EQ(example.read, field_.value()) << example.text.toStdString();
  }
}

TEST_F(SpinFieldTest, UnboundedFieldTakesAnyWholeNumber) {
  use(Month);
  for (const int value : {0, 13, 40, -3, INT_MIN, INT_MAX}) {
    field_.setValue(value);
    EXPECT_EQ(value, field_.value());
    retype(QString::number(value));
    leaveField();
    EXPECT_EQ(value, field_.value());
    field_.setFocus();
  }
}

TEST_F(SpinFieldTest, ArrowKeysStepByOneWithinTheBounds) {
  const struct {
    FieldSettings settings;
    QString typed;
    Qt::Key key;
    QString textAfter;
    std::vector<int> emitted;
  } cases[] = {
      {Hour, "22", Qt::Key_Up, "23", {23}},
      {Hour, "23", Qt::Key_Up, "23", {}},
      {Hour, "0", Qt::Key_Down, "0", {}},
      {Year, "2300", Qt::Key_Up, "2300", {}},
      {Year, "1900", Qt::Key_Down, "1900", {}},
      {Year, "2999", Qt::Key_Up, "2300", {2300}},  // from outside, onto the bound
      {Year, "", Qt::Key_Up, "1901", {1901}},      // an empty field reads 1900
      {Year, "", Qt::Key_Down, "1900", {}},
      {Month, "0", Qt::Key_Down, "-1", {-1}},
      {Month, "12", Qt::Key_Up, "13", {13}},
      {Month, "2147483647", Qt::Key_Up, "2147483647", {}},
      {Month, "-2147483648", Qt::Key_Down, "-2147483648", {}},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.typed.toStdString());
    use(example.settings);
    retype(example.typed);
    resetSpies();
    QTest::keyClick(&field_, example.key);
    EXPECT_EQ(example.textAfter, field_.text());
    EXPECT_EQ(example.emitted, emitted());
  }
}

TEST_F(SpinFieldTest, ArrowButtonsStepLikeTheKeys) {
  const auto clickArrow = [this](QStyle::SubControl arrow) {
    QStyleOptionSpinBox option;
    field_.initStyleOption(&option);
    const QRect button =
        field_.style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, &field_);
    QTest::mouseClick(&field_, Qt::LeftButton, {}, button.center());
  };
  use(Hour);
  clickArrow(QStyle::SC_SpinBoxDown);
  EXPECT_EQ(0, field_.value());
  clickArrow(QStyle::SC_SpinBoxUp);
  clickArrow(QStyle::SC_SpinBoxUp);
  EXPECT_EQ(2, field_.value());
  EXPECT_EQ((std::vector<int>{1, 2}), emitted());
}

TEST_F(SpinFieldTest, RefusesCharactersThatCannotBeTypedWithABeep) {
  const struct {
    QLocale locale;
    Qt::Key key;
    char character;  // 0: the key has no text
    bool taken;
  } cases[] = {
      {QLocale::c(), Qt::Key_A, 'a', false},
      {QLocale::c(), Qt::Key_Z, 'Z', false},
      {QLocale::c(), Qt::Key_Asterisk, '*', false},
      {QLocale::c(), Qt::Key_Space, ' ', false},
      {QLocale::c(), Qt::Key_Return, 0, false},
      {QLocale::c(), Qt::Key_Enter, 0, false},
      {QLocale::c(), Qt::Key_Comma, ',', false},
      {QLocale(QLocale::Polish), Qt::Key_Period, '.', false},
      {QLocale::c(), Qt::Key_Period, '.', true},
      {QLocale(QLocale::Polish), Qt::Key_Comma, ',', true},
      {QLocale::c(), Qt::Key_Plus, '+', true},
      {QLocale::c(), Qt::Key_Minus, '-', true},
      {QLocale::c(), Qt::Key_7, '7', true},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.character ? std::string(1, example.character) : "Enter");
    use(Month);
    field_.setLocale(example.locale);
    QTest::keyClick(&field_, Qt::Key_End);
    if (example.character)
      QTest::keyClick(&field_, example.character);
    else
      QTest::keyClick(&field_, example.key);
    EXPECT_EQ(example.taken ? "11" + QString(QChar(example.character)) : "11", field_.text());
    EXPECT_EQ(example.taken ? 0 : 1, refusedSpy_->count());
  }
}

TEST_F(SpinFieldTest, EditingKeysAndShortcutsStillWork) {
  use(Year);
  QTest::keyClick(&field_, Qt::Key_End);
  QTest::keyClick(&field_, Qt::Key_Backspace);
  EXPECT_EQ("201", field_.text());
  QTest::keyClick(&field_, Qt::Key_Home);
  QTest::keyClick(&field_, Qt::Key_Delete);
  EXPECT_EQ("01", field_.text());
  QTest::keyClick(&field_, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ("201", field_.text());
  EXPECT_EQ(0, refusedSpy_->count());
}

TEST_F(SpinFieldTest, PasteIsTakenWholeOrRefused) {
  const struct {
    FieldSettings settings;
    QString clipboard;
    QString textAfter;
    bool beeps;
  } cases[] =
      {
          {Month, "1234", "1234", false}, {Month, "-40", "-40", false},
          {Month, "12ab", "11", true},    {Month, "1 2", "11", true},
          {Year, "20111", "2011", false},  // too long: refused by the length limit
      };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.clipboard.toStdString());
    use(example.settings);
    QApplication::clipboard()->setText(example.clipboard);
    QTest::keyClick(&field_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(example.textAfter, field_.text());
    EXPECT_EQ(example.beeps ? 1 : 0, refusedSpy_->count());
  }
}

TEST_F(SpinFieldTest, MaxLengthLimitsTypedTextOnly) {
  use(Year);
  retype("20115");
  EXPECT_EQ("2011", field_.text());

  use(Month);
  retype("1234567890");
  EXPECT_EQ("1234567890", field_.text());

  use({-1000, 1000, 2, 0});
  field_.setValue(-999);
  EXPECT_EQ("-999", field_.text());
  QTest::keyClick(&field_, Qt::Key_End);
  QTest::keyClick(&field_, Qt::Key_1);
  EXPECT_EQ("-999", field_.text());
}

TEST_F(SpinFieldTest, ValueSetByTheProgramEmitsOnlyWhenItChanges) {
  const struct {
    FieldSettings settings;
    int set;
    QString textAfter;
    std::vector<int> emitted;
  } cases[] = {
      {Year, 2011, "2011", {}},   {Year, 2012, "2012", {2012}}, {Year, 5000, "2300", {2300}},
      {Year, -7, "1900", {1900}}, {Hour, 0, "0", {}},           {Hour, 24, "23", {23}},
      {Month, 40, "40", {40}},    {Month, -3, "-3", {-3}},      {Month, 11, "11", {}},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.set);
    use(example.settings);
    field_.setValue(example.set);
    EXPECT_EQ(example.textAfter, field_.text());
    EXPECT_EQ(example.emitted, emitted());
  }

  use(Year);
  field_.setValue(2300);
  resetSpies();
  field_.setValue(2400);  // clamps to what is already shown
  EXPECT_EQ(std::vector<int>{}, emitted());
}

TEST_F(SpinFieldTest, TypingEmitsOncePerChangeOfTheValue) {
  const struct {
    FieldSettings settings;
    QString typed;  // after emptying the field
    std::vector<int> emitted;
  } cases[] = {
      {Year, "2011", {1900, 2, 20, 201, 2011}},
      {Year, "1900", {1900, 1, 19, 190, 1900}},
      {Month, "05", {0, 5}},  // "" and "0" both read 0
      {Month, "-3", {0, -3}},
      {Hour, "+", {}},  // empty, then a lone sign: 0 all along
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.typed.toStdString());
    use(example.settings);
    retype(example.typed);
    EXPECT_EQ(example.emitted, emitted());
  }
}

TEST_F(SpinFieldTest, ChangingTheBoundsRereadsAnUnparsableText) {
  use(Year);
  retype("");
  resetSpies();
  field_.setMinValue(1800);
  EXPECT_EQ(1800, field_.value());
  EXPECT_EQ(std::vector<int>{1800}, emitted());
}

}  // namespace
}  // namespace orvalen
