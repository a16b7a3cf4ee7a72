#include "ui/spin_field.h"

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
  int Min, Max, Length, Value;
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
    auto* Layout = new QHBoxLayout(&Window);
    Layout->addWidget(&Field);
    Layout->addWidget(&Other);
    Field.setLocale(QLocale::c());
    Window.show();
    QApplication::setActiveWindow(&Window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
  }

  // Applies the settings, puts the focus in the field and starts counting
  // Changed() and Refused() from there.
  void Use(const FieldSettings& Settings) {
    Field.SetMinValue(Settings.Min);
    Field.SetMaxValue(Settings.Max);
    Field.SetMaxLength(Settings.Length);
    Field.SetValue(Settings.Value);
    Field.setFocus();
    ASSERT_TRUE(Field.hasFocus());
    ResetSpies();
  }

  void ResetSpies() {
    ChangedSpy = std::make_unique<QSignalSpy>(&Field, &SpinField::Changed);
    RefusedSpy = std::make_unique<QSignalSpy>(&Field, &SpinField::Refused);
  }

  // Replaces the whole text by typing, as a user would.
  void Retype(const QString& Text) {
    QTest::keyClick(&Field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&Field, Qt::Key_Backspace);
    QTest::keyClicks(&Field, Text);
  }

  void LeaveField() {
    Other.setFocus();
    ASSERT_FALSE(Field.hasFocus());
  }

  std::vector<int> Emitted() const {
    std::vector<int> Values;
    for (const auto& Arguments : *ChangedSpy) Values.push_back(Arguments.at(0).toInt());
    return Values;
  }

  QWidget Window;
  ProbedField Field;
  QLineEdit Other;
  std::unique_ptr<QSignalSpy> ChangedSpy, RefusedSpy;
};

TEST_F(SpinFieldTest, TypedNumberIsReadAsTypedAndClampedWhenTheFocusLeaves) {
  const struct {
    FieldSettings Settings;
    QString Typed;
    int Read;           // Value() while the field has the focus
    QString TextAfter;  // once the focus has left
  } Cases[] = {
      {Year, "2999", 2999, "2300"}, {Year, "1850", 1850, "1900"}, {Year, "2100", 2100, "2100"},
      {Year, "", 1900, ""},         {Year, "-", 1900, "-"},       {Hour, "30", 30, "23"},
      {Hour, "-5", -5, "0"},        {Month, "40", 40, "40"},      {Month, "-3", -3, "-3"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Typed.toStdString());
    Use(Case.Settings);
    Retype(Case.Typed);
    EXPECT_EQ(Case.Typed, Field.text());
    EXPECT_EQ(Case.Read, Field.Value());
    ResetSpies();

    LeaveField();
    EXPECT_EQ(Case.TextAfter, Field.text());
    if (Case.TextAfter == Case.Typed)
      EXPECT_EQ(std::vector<int>{}, Emitted());
    else
      EXPECT_EQ(std::vector<int>{Case.TextAfter.toInt()}, Emitted());
  }
}

TEST_F(SpinFieldTest, TextThatIsNoWholeNumberReadsAsMinValue) {
  const struct {
    QString Text;
    int Read;
  } Cases[] = {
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
  Use({1900, 2300, 0, 2011});
  for (const auto& Case : Cases) {
    Retype(Case.Text);
    EXPECT_EQ(Case.Text, Field.text());
    EXPECT_EQ(Case.Read, Field.Value()) << Case.Text.toStdString();
  }
}

TEST_F(SpinFieldTest, UnboundedFieldTakesAnyWholeNumber) {
  Use(Month);
  for (const int Value : {0, 13, 40, -3, INT_MIN, INT_MAX}) {
    Field.SetValue(Value);
    EXPECT_EQ(Value, Field.Value());
    Retype(QString::number(Value));
    LeaveField();
    EXPECT_EQ(Value, Field.Value());
    Field.setFocus();
  }
}

TEST_F(SpinFieldTest, ArrowKeysStepByOneWithinTheBounds) {
  const struct {
    FieldSettings Settings;
    QString Typed;
    Qt::Key Key;
    QString TextAfter;
    std::vector<int> Emitted;
  } Cases[] = {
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
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Typed.toStdString());
    Use(Case.Settings);
    Retype(Case.Typed);
    ResetSpies();
    QTest::keyClick(&Field, Case.Key);
    EXPECT_EQ(Case.TextAfter, Field.text());
    EXPECT_EQ(Case.Emitted, Emitted());
  }
}

TEST_F(SpinFieldTest, ArrowButtonsStepLikeTheKeys) {
  const auto ClickArrow = [this](QStyle::SubControl Arrow) {
    QStyleOptionSpinBox Option;
    Field.initStyleOption(&Option);
    const QRect Button = Field.style()->subControlRect(QStyle::CC_SpinBox, &Option, Arrow, &Field);
    QTest::mouseClick(&Field, Qt::LeftButton, {}, Button.center());
  };
  Use(Hour);
  ClickArrow(QStyle::SC_SpinBoxDown);
  EXPECT_EQ(0, Field.Value());
  ClickArrow(QStyle::SC_SpinBoxUp);
  ClickArrow(QStyle::SC_SpinBoxUp);
  EXPECT_EQ(2, Field.Value());
  EXPECT_EQ((std::vector<int>{1, 2}), Emitted());
}

TEST_F(SpinFieldTest, RefusesCharactersThatCannotBeTypedWithABeep) {
  const struct {
    QLocale Locale;
    Qt::Key Key;
    char Character;  // 0: the key has no text
    bool Taken;
  } Cases[] = {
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
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Character ? std::string(1, Case.Character) : "Enter");
    Use(Month);
    Field.setLocale(Case.Locale);
    QTest::keyClick(&Field, Qt::Key_End);
    if (Case.Character)
      QTest::keyClick(&Field, Case.Character);
    else
      QTest::keyClick(&Field, Case.Key);
    EXPECT_EQ(Case.Taken ? "11" + QString(QChar(Case.Character)) : "11", Field.text());
    EXPECT_EQ(Case.Taken ? 0 : 1, RefusedSpy->count());
  }
}

TEST_F(SpinFieldTest, EditingKeysAndShortcutsStillWork) {
  Use(Year);
  QTest::keyClick(&Field, Qt::Key_End);
  QTest::keyClick(&Field, Qt::Key_Backspace);
  EXPECT_EQ("201", Field.text());
  QTest::keyClick(&Field, Qt::Key_Home);
  QTest::keyClick(&Field, Qt::Key_Delete);
  EXPECT_EQ("01", Field.text());
  QTest::keyClick(&Field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ("201", Field.text());
  EXPECT_EQ(0, RefusedSpy->count());
}

TEST_F(SpinFieldTest, PasteIsTakenWholeOrRefused) {
  const struct {
    FieldSettings Settings;
    QString Clipboard;
    QString TextAfter;
    bool Beeps;
  } Cases[] =
      {
          {Month, "1234", "1234", false}, {Month, "-40", "-40", false},
          {Month, "12ab", "11", true},    {Month, "1 2", "11", true},
          {Year, "20111", "2011", false},  // too long: refused by the length limit
      };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Clipboard.toStdString());
    Use(Case.Settings);
    QApplication::clipboard()->setText(Case.Clipboard);
    QTest::keyClick(&Field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&Field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Case.TextAfter, Field.text());
    EXPECT_EQ(Case.Beeps ? 1 : 0, RefusedSpy->count());
  }
}

TEST_F(SpinFieldTest, MaxLengthLimitsTypedTextOnly) {
  Use(Year);
  Retype("20115");
  EXPECT_EQ("2011", Field.text());

  Use(Month);
  Retype("1234567890");
  EXPECT_EQ("1234567890", Field.text());

  Use({-1000, 1000, 2, 0});
  Field.SetValue(-999);
  EXPECT_EQ("-999", Field.text());
  QTest::keyClick(&Field, Qt::Key_End);
  QTest::keyClick(&Field, Qt::Key_1);
  EXPECT_EQ("-999", Field.text());
}

TEST_F(SpinFieldTest, ValueSetByTheProgramEmitsOnlyWhenItChanges) {
  const struct {
    FieldSettings Settings;
    int Set;
    QString TextAfter;
    std::vector<int> Emitted;
  } Cases[] = {
      {Year, 2011, "2011", {}},   {Year, 2012, "2012", {2012}}, {Year, 5000, "2300", {2300}},
      {Year, -7, "1900", {1900}}, {Hour, 0, "0", {}},           {Hour, 24, "23", {23}},
      {Month, 40, "40", {40}},    {Month, -3, "-3", {-3}},      {Month, 11, "11", {}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Set);
    Use(Case.Settings);
    Field.SetValue(Case.Set);
    EXPECT_EQ(Case.TextAfter, Field.text());
    EXPECT_EQ(Case.Emitted, Emitted());
  }

  Use(Year);
  Field.SetValue(2300);
  ResetSpies();
  Field.SetValue(2400);  // clamps to what is already shown
  EXPECT_EQ(std::vector<int>{}, Emitted());
}

TEST_F(SpinFieldTest, TypingEmitsOncePerChangeOfTheValue) {
  const struct {
    FieldSettings Settings;
    QString Typed;  // after emptying the field
    std::vector<int> Emitted;
  } Cases[] = {
      {Year, "2011", {1900, 2, 20, 201, 2011}},
      {Year, "1900", {1900, 1, 19, 190, 1900}},
      {Month, "05", {0, 5}},  // "" and "0" both read 0
      {Month, "-3", {0, -3}},
      {Hour, "+", {}},  // empty, then a lone sign: 0 all along
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Typed.toStdString());
    Use(Case.Settings);
    Retype(Case.Typed);
    EXPECT_EQ(Case.Emitted, Emitted());
  }
}

TEST_F(SpinFieldTest, ChangingTheBoundsRereadsAnUnparsableText) {
  Use(Year);
  Retype("");
  ResetSpies();
  Field.SetMinValue(1800);
  EXPECT_EQ(1800, Field.Value());
  EXPECT_EQ(std::vector<int>{1800}, Emitted());
}

}  // namespace
}  // namespace orvalen
