#include "SvgChart.h"

#include "ReportPages.h"

#include <algorithm>
#include <array>
#include <climits>

namespace zorek {

namespace {

constexpr int kLeft = 64; // room for the value axis's labels and its title
constexpr int kRight = 12;
constexpr int kTop = 44; // the title and the legend
constexpr int kBottom = 48; // the categories' labels and the axis's title

// Colours that stay apart in print and for the common colour blindnesses.
constexpr std::array kColours = { "#0066ff", "#e69f00", "#009e73", "#999999", "#cc79a7" };

QString colourOf(std::size_t series)
{
    return QString::fromLatin1(kColours[series % kColours.size()]);
}

QString number(int value)
{
    return QString::number(value);
}

// A round step for the value axis: 1, 2 or 5 times a power of ten, about a
// quarter of the highest value.
int axisStep(int highest)
{
    const int rough = std::max(1, (highest + 3) / 4);
    int power = 1;
    while (power * 10 <= rough) {
        power *= 10;
    }
    for (int multiple : { 1, 2, 5, 10 }) {
        if (multiple * power >= rough) {
            return multiple * power;
        }
    }
    return 10 * power;
}

int highestOf(const BarChart& chart)
{
    int highest = 0;
    for (qsizetype c = 0; c < chart.categories.size(); ++c) {
        int sum = 0;
        for (const BarSeries& series : chart.series) {
            const int value = static_cast<std::size_t>(c) < series.values.size()
                ? std::max(0, series.values[static_cast<std::size_t>(c)])
                : 0;
            sum = chart.stacked ? sum + value : std::max(sum, value);
        }
        highest = std::max(highest, sum);
    }
    return highest;
}

QString text(
    int x, int y, const QString& value, const char* anchor, int size = 11, const char* extra = "")
{
    return QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\" text-anchor=\"%4\"%5>")
               .arg(x)
               .arg(y)
               .arg(size)
               .arg(QString::fromLatin1(anchor), QString::fromLatin1(extra))
        + HtmlText(value) + QStringLiteral("</text>");
}

bool isIdle(const BarChart& chart, int category)
{
    return static_cast<std::size_t>(category) < chart.idle.size()
        && chart.idle[static_cast<std::size_t>(category)];
}

QString rect(int x, int y, int width, int height, const QString& colour)
{
    return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>")
        .arg(x)
        .arg(y)
        .arg(width)
        .arg(height)
        .arg(colour);
}

QString dot(int x, int y, const QString& colour)
{
    return QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"3\" fill=\"%3\" stroke=\"#000000\" "
                          "stroke-width=\"0.6\"/>")
        .arg(x)
        .arg(y)
        .arg(colour);
}

int mostMarks(const BarChart& chart)
{
    int most = 0;
    for (const BarSeries& series : chart.series) {
        for (const int marks : series.marks) {
            most = std::max(most, marks);
        }
    }
    return most;
}

QString line(int x1, int y1, int x2, int y2, const char* colour)
{
    return QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\"/>")
        .arg(x1)
        .arg(y1)
        .arg(x2)
        .arg(y2)
        .arg(QString::fromLatin1(colour));
}

// A chart of more categories than its plot has room for, two pixels each, drawn
// with consecutive categories in groups, their values and marks summed, each
// group labelled by its first: whatever the span, the chart is drawn in time
// bounded by its width.
BarChart fitted(const BarChart& chart, int plotWidth)
{
    const auto categories = static_cast<int>(chart.categories.size());
    const int room = std::max(1, plotWidth / 2);
    if (categories <= room) {
        return chart;
    }
    const int group = (categories + room - 1) / room;
    BarChart grouped { chart.title, {}, {}, chart.stacked, chart.markName, chart.xTitle,
        chart.yTitle, {} };
    for (int c = 0; c < categories; c += group) {
        grouped.categories.append(chart.categories[c]);
        // A group is idle when all of it is.
        bool idle = true;
        for (int k = c; k < std::min(categories, c + group); ++k) {
            idle = idle && isIdle(chart, k);
        }
        grouped.idle.push_back(idle);
    }
    const auto summed = [group](const std::vector<int>& values) {
        std::vector<int> sums;
        for (std::size_t c = 0; c < values.size(); c += static_cast<std::size_t>(group)) {
            long long sum = 0;
            for (std::size_t k = c; k < std::min(values.size(), c + group); ++k) {
                sum += std::max(0, values[k]);
            }
            sums.push_back(static_cast<int>(std::min<long long>(sum, INT_MAX)));
        }
        return sums;
    };
    for (const BarSeries& series : chart.series) {
        grouped.series.push_back({ series.name, summed(series.values), summed(series.marks) });
    }
    return grouped;
}

} // namespace

QString SvgBarChart(const BarChart& given, int width, int height)
{
    const int plotWidth = std::max(1, width - kLeft - kRight);
    const BarChart chart = fitted(given, plotWidth);
    const int plotHeight = std::max(1, height - kTop - kBottom);
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                 "height=\"%2\" viewBox=\"0 0 %1 %2\" font-family=\"sans-serif\">")
                      .arg(width)
                      .arg(height);
    svg += rect(0, 0, width, height, QStringLiteral("#ffffff"));
    svg += text(width / 2, 18, chart.title, "middle", 14);

    // The legend, one swatch a series, in a row under the title.
    int legendX = kLeft;
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        svg += rect(legendX, 26, 10, 10, colourOf(s));
        svg += text(legendX + 14, 35, chart.series[s].name, "start");
        legendX += 24 + 7 * static_cast<int>(chart.series[s].name.size());
    }
    const int marks = mostMarks(chart);
    if (marks > 0 && !chart.markName.isEmpty()) {
        svg += dot(legendX + 5, 31, QStringLiteral("#ffffff"));
        svg += text(legendX + 14, 35, chart.markName, "start");
    }

    const int highest = highestOf(chart);
    const int step = axisStep(highest);
    const int top = std::max(step, (highest + step - 1) / step * step);
    // The dots stand above the highest bar, inside the plot.
    const int barHeight = std::max(1, plotHeight - marks * 8);
    const auto yOf = [top, plotHeight, barHeight](long long value) {
        return kTop + plotHeight - static_cast<int>(value * barHeight / top);
    };
    for (int value = 0; value <= top; value += step) {
        const int y = yOf(value);
        svg += line(kLeft, y, kLeft + plotWidth, y, value == 0 ? "#000000" : "#dddddd");
        svg += text(kLeft - 6, y + 4, number(value), "end");
    }

    const auto categories = static_cast<int>(chart.categories.size());
    if (categories > 0) {
        const int slot = plotWidth / categories;
        // Every label when they fit, else every second, fifth, ...
        int labelEvery = 1;
        while (labelEvery * slot < 34) {
            labelEvery = labelEvery == 1 ? 2 : labelEvery == 2 ? 5 : labelEvery * 2;
        }
        const int seriesCount = std::max<int>(1, static_cast<int>(chart.series.size()));
        // Bars no wider than a column of a table, however few the years.
        const int barWidth
            = std::clamp(chart.stacked ? slot * 2 / 3 : slot * 2 / 3 / seriesCount, 1, 40);
        for (int c = 0; c < categories; ++c) {
            const int slotX = kLeft + c * slot;
            int x = slotX + (slot - (chart.stacked ? barWidth : barWidth * seriesCount)) / 2;
            long long below = 0;
            for (std::size_t s = 0; s < chart.series.size(); ++s) {
                const std::vector<int>& values = chart.series[s].values;
                const int value = static_cast<std::size_t>(c) < values.size()
                    ? std::max(0, values[static_cast<std::size_t>(c)])
                    : 0;
                if (value > 0) {
                    const int y = yOf(below + value);
                    const int base = yOf(below);
                    svg += rect(x, y, barWidth, std::max(1, base - y), colourOf(s));
                }
                const std::vector<int>& dots = chart.series[s].marks;
                const int count = static_cast<std::size_t>(c) < dots.size()
                    ? dots[static_cast<std::size_t>(c)]
                    : 0;
                // A dot for each, as many as the plot's height holds.
                for (int m = 0; m < std::min(count, 10); ++m) {
                    svg += dot(x + barWidth / 2, yOf(below + value) - 5 - 8 * m, colourOf(s));
                }
                if (chart.stacked) {
                    below += value;
                } else {
                    x += barWidth;
                }
            }
            if (isIdle(chart, c)) {
                // Nothing played: a faint band the height of the plot, no bar.
                svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                                      "fill=\"#f2f2f2\"><title>no match</title></rect>")
                           .arg(slotX + 1)
                           .arg(kTop)
                           .arg(std::max(1, slot - 2))
                           .arg(plotHeight);
            }
            if (c % labelEvery == 0) {
                svg += text(slotX + slot / 2, kTop + plotHeight + 16, chart.categories[c], "middle",
                    11, isIdle(chart, c) ? " fill=\"#999999\"" : "");
            }
        }
    }
    if (!chart.xTitle.isEmpty()) {
        svg += text(kLeft + plotWidth / 2, kTop + plotHeight + 36, chart.xTitle, "middle", 11,
            " font-style=\"italic\"");
    }
    if (!chart.yTitle.isEmpty()) {
        const int middle = kTop + plotHeight / 2;
        svg += QStringLiteral("<text x=\"14\" y=\"%1\" font-size=\"11\" text-anchor=\"middle\" "
                              "font-style=\"italic\" transform=\"rotate(-90 14 %1)\">")
                   .arg(middle)
            + HtmlText(chart.yTitle) + QStringLiteral("</text>");
    }
    svg += QStringLiteral("</svg>");
    return svg;
}

} // namespace zorek
