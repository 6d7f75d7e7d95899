// vt_helpgen SOURCE.md OUT.pdf FACE...: lays out a help page written in
// Markdown as an A4 PDF in the shared typeface, its text written in the
// shared face's copy for PDF text (the FACE files). The text is the source
// in the repository; the PDF is made at every build.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include <cstdio>

#include "gdi/ExtractableText.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: vt_helpgen SOURCE.md OUT.pdf FACE...\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "vt_helpgen: cannot read %s\n", argv[1]);
    return 1;
  }
  const QString text = QString::fromUtf8(source.readAll());
  QStringList faces;
  for (int i = 3; i < argc; ++i) faces << QString::fromLocal8Bit(argv[i]);
  const QString copyFamily = gdi::LoadPdfTextFaces(faces);
  if (copyFamily.isEmpty()) {
    std::fprintf(stderr, "vt_helpgen: cannot load the faces %s...\n", argv[3]);
    return 1;
  }

  QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
  pdf.setCreator(QStringLiteral("Vantrel"));
  pdf.setTitle(QStringLiteral("Vantrel help"));
  pdf.setResolution(300);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                QPageLayout::Millimeter));
  QTextDocument doc;
  // Laid out at the writer's resolution, so point sizes are print sizes.
  doc.documentLayout()->setPaintDevice(&pdf);
  QFont font(QString::fromLatin1(gdi::kSharedCjkFamily));
  font.setPointSizeF(10.5);
  // Headings, list numbers and code take this font's strategy with them.
  doc.setDefaultFont(gdi::ExtractableTextFont(font, copyFamily));
  doc.setMarkdown(text);
  doc.setPageSize(pdf.pageLayout().paintRectPixels(pdf.resolution()).size());
  doc.print(&pdf);
  return 0;
}
