#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace zorek {

// One series of bars: its name in the legend, and a value for each category.
struct BarSeries
{
    QString name;
    std::vector<int> values;
    // A dot above the bar for each, by category (the wickets of an over).
    std::vector<int> marks;

    bool operator==(const BarSeries&) const = default;
};

// A bar chart over categories (years): its series side by side, or stacked into
// one bar a category (the parts of a whole, as a year's results).
struct BarChart
{
    QString title;
    QStringList categories;
    std::vector<BarSeries> series;
    bool stacked = false;
    QString markName; // the dots' name in the legend: "wicket"
    // The axes' titles: "Year" along the bottom, "Runs" up the side; none when empty.
    QString xTitle, yTitle;
    // By category, true where nothing was played (a year without a match): drawn
    // as a gap with its label greyed, apart from a value of 0. Empty: none.
    std::vector<bool> idle;

    bool empty() const { return categories.isEmpty(); }
    bool operator==(const BarChart&) const = default;
};

// The chart as an SVG element to stand inline in a page: drawn with plain shapes
// and text only (no script, nothing fetched), so that it shows and prints in any
// browser, and the window draws the same picture. Texts are escaped. The same
// chart gives the same bytes. Its size in pixels: a page's width by default.
QString SvgBarChart(const BarChart& chart, int width = 700, int height = 240);

} // namespace zorek
