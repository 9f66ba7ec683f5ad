#include "engine/values/CultureDates.hpp"

#include <gtest/gtest.h>

namespace engine::culture {
namespace {

// 2026-03-05 was a Thursday; day and month differ so that their order shows.
const DateTime thursday = *DateTime::make(2026, 3, 5, 23, 30);

struct CultureCase {
    std::string_view culture;
    std::string_view month;    // the month's name in the long form
    std::string_view weekday;  // the weekday's name in the long form
};

TEST(CultureDatesTest, LongDatesCarryTheCulturesNames) {
    for (const CultureCase& c :
         {CultureCase{"en-US", "March", "Thursday"}, CultureCase{"fr-FR", "mars", "jeudi"},
          CultureCase{"de-DE", "März", "Donnerstag"}, CultureCase{"ja-JP", "3月", "木曜日"}}) {
        const std::string text = longDate(thursday, c.culture);
        EXPECT_NE(text.find("2026"), std::string::npos) << c.culture << ": " << text;
        EXPECT_NE(text.find(c.month), std::string::npos) << c.culture << ": " << text;
        EXPECT_NE(text.find(c.weekday), std::string::npos) << c.culture << ": " << text;
    }
}

TEST(CultureDatesTest, ShortDatesFollowTheCulturesOrder) {
    // The late hour must not roll the day over: fields are written as they stand.
    EXPECT_NE(shortDate(thursday, "en-US").find("3/5/"), std::string::npos);
    EXPECT_NE(shortDate(thursday, "de-DE").find("05.03."), std::string::npos);
    EXPECT_NE(shortDate(thursday, "ja-JP").find("2026/03/05"), std::string::npos);
}

TEST(CultureDatesTest, UnknownCulturesWriteTheInvariantForm) {
    for (std::string_view culture : {"", "xx-YY", "not a culture"}) {
        EXPECT_EQ(shortDate(thursday, culture), "03/05/2026") << culture;
        EXPECT_EQ(longDate(thursday, culture), "Thursday, 05 March 2026") << culture;
    }
}

}  // namespace
}  // namespace engine::culture
