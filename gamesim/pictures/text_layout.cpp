// The layout of a drawn text by the emulated game's metrics: word wrap, tab stops counted from the
// line's origin as the game's measuring does, each line placed by the text's justification, and
// lines stacked one line height apart.
#include "pictures/text_layout.h"

#include "text_metrics.h"

TextLayout LayoutText(const TextDraw& t) {
    TextLayout layout;
    layout.lineHeight = TextLineHeight(t.scale, t.font);
    const std::vector<std::string> lines =
        WrapText(t.text, t.font, t.scale, t.x, t.justify, t.wrapMin, t.wrapMax);
    const LinePlace place = PlaceOfLines(t.justify, t.x, t.wrapMax);
    layout.anchorShare = place.share;
    const float origin = TabOrigin(t.justify, t.x);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = lines[i];
        TextLine line;
        line.width = TextWidth(text, t.font, t.scale, origin);
        line.anchor = place.anchor;
        line.left = place.anchor - line.width * place.share;
        line.top = t.y + static_cast<float>(i) * layout.lineHeight;
        float pen = origin;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t tab = text.find('\t', start);
            if (tab == std::string::npos) {
                tab = text.size();
            }
            TextRun run{text.substr(start, tab - start), pen - origin, 0.0f};
            run.width = TextWidth(run.text, t.font, t.scale, pen);
            pen += run.width;
            if (!run.text.empty()) {
                line.runs.push_back(std::move(run));
            }
            if (tab < text.size()) {
                pen += TextWidth("\t", t.font, t.scale, pen);
            }
            start = tab + 1;
        }
        layout.lines.push_back(std::move(line));
    }
    return layout;
}
