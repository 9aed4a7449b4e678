// The window is built on two stored pictures. Its background colour has to
// meet the photograph's teal surround without a seam, and the field of view is
// drawn over the bezel's white opening, so these tests pin the file formats
// the loaders expect and the pixels the layout depends on.

#include <QFile>
#include <QImage>
#include <QPoint>
#include <QTest>
#include <QtEndian>

namespace {

const QString kPanel = QStringLiteral(":/assets/panel.bmp");
const QString kBezel = QStringLiteral(":/assets/bezel.jpg");
// Fully opaque teal; panelPoints forces the alpha byte of each sampled pixel to 0xff, so the
// comparison looks only at red, green and blue, whatever alpha the decoded BMP reports.
constexpr QRgb kTeal = 0xff008080;

// An unopenable file yields an empty array; the format tests then fail on their size checks (the
// BMP's 54 bytes, the JPEG's four-byte start test) rather than reading garbage.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Reads at a byte offset with no length check of its own; panelIsUncompressed24BitBmp first checks
// for 54 bytes, which covers every header field it reads (the last ends at byte 34).
quint16 le16(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 le32(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// Signed because a BMP's height field is negative when rows are stored top-down, which is why the
// height test compares its absolute value.
qint32 le32s(const QByteArray& b, int at)
{
    return qFromLittleEndian<qint32>(b.constData() + at);
}

// JPEG stores segment lengths and frame dimensions big-endian, unlike BMP.
quint16 be16(const QByteArray& b, int at)
{
    return qFromBigEndian<quint16>(b.constData() + at);
}

// While found is false the other fields stay zero.
struct JpegFrame
{
    bool found = false;
    int marker = 0;
    int precision = 0;
    int height = 0;
    int width = 0;
    int components = 0;
};

// Walks the marker segments up to the first frame header.
JpegFrame jpegFrame(const QByteArray& b)
{
    // Requires the start-of-image marker 0xFF 0xD8; anything else returns a frame with found
    // false.
    JpegFrame frame;
    if (b.size() < 4 || uchar(b[0]) != 0xff || uchar(b[1]) != 0xd8)
        return frame;
    int at = 2;
    while (at + 4 <= b.size()) {
        if (uchar(b[at]) != 0xff)
            return frame;
        // Fill bytes of 0xFF may precede a marker code, so all of them are skipped.
        while (at < b.size() && uchar(b[at]) == 0xff)
            ++at;
        if (at >= b.size())
            return frame;
        const int marker = uchar(b[at++]);
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7))
            continue; // no payload
        if (marker == 0xd9 || marker == 0xda || at + 2 > b.size())
            return frame; // image ended or scan began without a frame header
        // The length counts its own two bytes, so at += length lands on the next marker; e.g. an
        // APP0 segment read at at=4 with length 16 moves at to 20.
        const int length = be16(b, at);
        // SOF0 to SOF15, leaving out 0xC4 (Huffman tables), 0xC8 (reserved) and 0xCC (arithmetic
        // conditioning), which share that range but are not frame headers.
        const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        // After the length come precision (1 byte), height (2), width (2) and component count (1),
        // so eight bytes from at must be present.
        if (isFrame && at + 8 <= b.size()) {
            frame.found = true;
            frame.marker = marker;
            frame.precision = uchar(b[at + 2]);
            frame.height = be16(b, at + 3);
            frame.width = be16(b, at + 5);
            frame.components = uchar(b[at + 7]);
            return frame;
        }
        at += length;
    }
    return frame;
}

// Teal and NotTeal serve panelPoints; the rest serve bezelPoints, whose default case fails on any
// other value.
enum class Looks { Teal, NotTeal, NearWhite, NotWhite, Beige, DarkGrey };

} // namespace

// Registers the enum so QTest::addColumn and QFETCH can carry it through the data table.
Q_DECLARE_METATYPE(Looks)

class TestStoredPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void panelIsUncompressed24BitBmp();
    void bezelIsColourJpeg();

    void panelPoints_data();
    void panelPoints();
    void bezelPoints_data();
    void bezelPoints();

private:
    QImage m_panel;
    QImage m_bezel;
};

// Both images are decoded once here and kept in members for every later test to sample.
void TestStoredPictures::initTestCase()
{
    // The pictures may be linked in from a static library, whose resource
    // initialiser the linker drops unless something refers to it.
    Q_INIT_RESOURCE(assets);
    QVERIFY2(QFile::exists(kPanel), "panel.bmp is not among the resources");
    QVERIFY2(QFile::exists(kBezel), "bezel.jpg is not among the resources");
    QVERIFY(m_panel.load(kPanel));
    QVERIFY(m_bezel.load(kBezel));
}

void TestStoredPictures::panelIsUncompressed24BitBmp()
{
    const QByteArray b = readAll(kPanel);
    QVERIFY(b.size() >= 54);
    QCOMPARE(b.left(2), QByteArray("BM"));
    // The stored file size must match the real length, so a truncated or padded file fails here.
    QCOMPARE(le32(b, 2), quint32(b.size()));
    // Offsets 18, 22, 26, 28 and 30 are width, height, planes, bits per pixel and compression in
    // that 40-byte header.
    QCOMPARE(le32(b, 14), quint32(40)); // BITMAPINFOHEADER
    QCOMPARE(le32s(b, 18), 1020);
    QCOMPARE(qAbs(le32s(b, 22)), 846);
    QCOMPARE(le16(b, 26), quint16(1));
    QCOMPARE(le16(b, 28), quint16(24));
    QCOMPARE(le32(b, 30), quint32(0)); // BI_RGB

    // Rows of 1020 * 3 bytes are already a multiple of four.
    const quint32 pixelsAt = le32(b, 10);
    QVERIFY(pixelsAt >= 54);
    // 1020 pixels times 3 bytes is 3060, no row padding needed; 846 rows need 2,588,760 bytes from
    // the pixel offset, summed in 64 bits.
    QVERIFY(qint64(pixelsAt) + 3060LL * 846 <= b.size());

    QCOMPARE(m_panel.size(), QSize(1020, 846));
}

void TestStoredPictures::bezelIsColourJpeg()
{
    const JpegFrame frame = jpegFrame(readAll(kBezel));
    QVERIFY2(frame.found, "no frame header before the scan");
    // 0xC0 is baseline and 0xC2 progressive, both Huffman-coded, per the frame marker.
    QVERIFY2(frame.marker == 0xc0 || frame.marker == 0xc2, "not a baseline or progressive Huffman JPEG");
    QCOMPARE(frame.precision, 8);
    QCOMPARE(frame.width, 240);
    QCOMPARE(frame.height, 215);
    QCOMPARE(frame.components, 3);

    QCOMPARE(m_bezel.size(), QSize(240, 215));
    QVERIFY(m_bezel.format() != QImage::Format_Grayscale8);
    // Catches a decoder or file that keeps three components but whose pixels all have equal
    // channels.
    QVERIFY2(!m_bezel.allGray(), "three components, but the colour was lost");
}

void TestStoredPictures::panelPoints_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Looks>("looks");

    QTest::newRow("corner top left") << QPoint(0, 0) << Looks::Teal;
    QTest::newRow("corner top right") << QPoint(1019, 0) << Looks::Teal;
    QTest::newRow("corner bottom left") << QPoint(0, 845) << Looks::Teal;
    QTest::newRow("corner bottom right") << QPoint(1019, 845) << Looks::Teal;
    QTest::newRow("band above case") << QPoint(300, 40) << Looks::Teal;
    QTest::newRow("band above, under the top button") << QPoint(594, 49) << Looks::Teal;
    QTest::newRow("band right of case") << QPoint(1000, 500) << Looks::Teal;
    QTest::newRow("band right, high up") << QPoint(1015, 120) << Looks::Teal;
    QTest::newRow("band below case") << QPoint(300, 830) << Looks::Teal;
    QTest::newRow("beyond the case's lower right corner") << QPoint(919, 797) << Looks::Teal;
    QTest::newRow("under the bottom right button") << QPoint(970, 820) << Looks::Teal;

    QTest::newRow("case rim at the left edge") << QPoint(6, 450) << Looks::NotTeal;
    QTest::newRow("front panel") << QPoint(500, 450) << Looks::NotTeal;
    QTest::newRow("chamber top above the case") << QPoint(812, 24) << Looks::NotTeal;
    QTest::newRow("camera at the lower edge") << QPoint(800, 845) << Looks::NotTeal;
}

void TestStoredPictures::panelPoints()
{
    QFETCH(QPoint, at);
    QFETCH(Looks, looks);
    // Panel pixels are compared exactly, with no JPEG margin, since BMP is lossless.
    const QRgb px = m_panel.pixel(at) | 0xff000000;
    if (looks == Looks::Teal)
        QCOMPARE(px, kTeal);
    else
        QVERIFY2(px != kTeal, "the apparatus does not reach this point");
}

void TestStoredPictures::bezelPoints_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Looks>("looks");

    // The opening spans columns 20..223 and rows 22..187.
    QTest::newRow("opening top left") << QPoint(20, 22) << Looks::NearWhite;
    QTest::newRow("opening top right") << QPoint(223, 22) << Looks::NearWhite;
    QTest::newRow("opening bottom left") << QPoint(20, 187) << Looks::NearWhite;
    QTest::newRow("opening bottom right") << QPoint(223, 187) << Looks::NearWhite;
    QTest::newRow("opening centre") << QPoint(120, 105) << Looks::NearWhite;
    QTest::newRow("just left of opening") << QPoint(19, 100) << Looks::NotWhite;
    QTest::newRow("just right of opening") << QPoint(224, 100) << Looks::NotWhite;
    QTest::newRow("shadow above opening") << QPoint(120, 20) << Looks::DarkGrey;
    QTest::newRow("just below opening") << QPoint(120, 188) << Looks::NotWhite;

    QTest::newRow("frame left") << QPoint(10, 100) << Looks::Beige;
    QTest::newRow("frame right") << QPoint(232, 100) << Looks::Beige;
    QTest::newRow("frame top") << QPoint(120, 10) << Looks::Beige;
    QTest::newRow("frame bottom") << QPoint(120, 200) << Looks::Beige;
}

void TestStoredPictures::bezelPoints()
{
    QFETCH(QPoint, at);
    QFETCH(Looks, looks);
    const QRgb px = m_bezel.pixel(at);
    const int r = qRed(px), g = qGreen(px), b = qBlue(px);
    const QByteArray seen = QStringLiteral("rgb(%1, %2, %3)").arg(r).arg(g).arg(b).toLatin1();

    // JPEG moves every value a little, hence the margins.
    switch (looks) {
    case Looks::NearWhite: QVERIFY2(r >= 235 && g >= 235 && b >= 235, seen.constData()); break;
    // Smallest channel below 230, leaving a gap up to NearWhite's 235 so a point near the
    // threshold cannot satisfy both.
    case Looks::NotWhite: QVERIFY2(qMin(r, qMin(g, b)) < 230, seen.constData()); break;
    case Looks::Beige:
        QVERIFY2(r >= 170 && r <= 250, seen.constData());
        // Channels must fall red to green to blue within 3 of noise, and red must exceed blue by
        // 20; e.g. rgb(210, 195, 170) passes, while grey rgb(200, 200, 200) fails on the last
        // test.
        QVERIFY2(r >= g - 3 && g >= b - 3 && r - b >= 20, seen.constData());
        break;
    case Looks::DarkGrey:
        // Dark means no channel reaches 130; grey means the channels spread by under 25.
        QVERIFY2(qMax(r, qMax(g, b)) < 130 && qMax(r, qMax(g, b)) - qMin(r, qMin(g, b)) < 25, seen.constData());
        break;
    default: QFAIL("not a bezel expectation");
    }
}

// Runs without a widget application; the tests only decode and sample images.
QTEST_GUILESS_MAIN(TestStoredPictures)
#include "stored_pictures_test.moc"
