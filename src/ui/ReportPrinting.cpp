#include "ui/ReportPrinting.h"

#include "ui/ControlNames.h"

#include <QPrintPreviewDialog>
#include <QFile>
#include <QPrinter>
#include <QTextDocument>

namespace qinghe {

namespace {

QString escaped(std::string_view text)
{
    return qtText(text).toHtmlEscaped();
}

// The amount and count columns line up on their right edges, as figures do on paper.
QString cell(const char* tag, std::string_view text, bool figure)
{
    return QStringLiteral("<%1 align=\"%2\">%3</%1>")
        .arg(QLatin1String(tag), figure ? QStringLiteral("right") : QStringLiteral("left"), escaped(text));
}

QString printoutHtml(const ReportPrintout& printout)
{
    QString html = QStringLiteral("<h2>%1</h2><p>%2&nbsp;&nbsp;&nbsp;&nbsp;%3</p>")
                       .arg(escaped(printout.title), escaped(printout.kindCaption), escaped(printout.printedOn));
    // The totals as on screen, amounts above counts. Chinese text may break between any two
    // characters, so each label keeps a cell of its own, wide enough for the largest figures.
    html += QStringLiteral("<table width=\"100%\" cellpadding=\"2\"><tr>");
    for (std::size_t i = 0; i < printout.totals.size(); ++i) {
        if (i == printout.totals.size() / 2)
            html += QStringLiteral("</tr><tr>");
        html += QStringLiteral("<td width=\"33%\">") + escaped(printout.totals[i]) + QStringLiteral("</td>");
    }
    html += QStringLiteral("</tr></table><br><table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\" style=\"border-collapse: collapse\"><thead><tr>");
    for (std::size_t column = 0; column < printout.headers.size(); ++column)
        html += cell("th", printout.headers[column], column > 0);
    html += QStringLiteral("</tr></thead>");
    for (const auto& row : printout.rows) {
        html += QStringLiteral("<tr>");
        for (std::size_t column = 0; column < row.size(); ++column)
            html += cell("td", row[column], column > 0);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

void printReport(QWidget* owner, const ReportPrintout& printout)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(qtText(printout.documentName));
    QPrintPreviewDialog preview(&printer, owner);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&printout](QPrinter* target) { renderPrintout(*target, printout); });
    preview.exec();
}

void renderPrintout(QPrinter& printer, const ReportPrintout& printout)
{
    QTextDocument document;
    document.setHtml(printoutHtml(printout));
    document.print(&printer);
    // A report printed to a PDF file holds the shop's figures: the owner's alone, like the data
    // files, also when it replaced a file that others could read.
    if (!printer.outputFileName().isEmpty())
        QFile::setPermissions(printer.outputFileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace qinghe
