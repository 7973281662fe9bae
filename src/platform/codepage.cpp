// CP932 through iconv. "CP932" (Windows-31J), not "SHIFT_JIS": the two differ for
// characters such as ～ and ① that Windows files contain.
#include "codepage.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv has no CP932 converter");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; on an unconvertible or invalid sequence, appends `replacement`
    // and skips `skip(in, left)` bytes of input.
    template <typename Skip>
    QByteArray convert(const QByteArray& input, const QByteArray& replacement, Skip skip)
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        QByteArray out;
        char* in = const_cast<char*>(input.constData());
        size_t inLeft = static_cast<size_t>(input.size());
        char buffer[1024];
        while (inLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            size_t rc = iconv(cd_, &in, &inLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<qsizetype>(dst - buffer));
            if (rc != static_cast<size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL (truncated sequence at the end): replace and go on.
            out.append(replacement);
            size_t n = skip(in, inLeft);
            in += n;
            inLeft -= n;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t cd_;
};

size_t utf8SequenceLength(const char* p, size_t left)
{
    const auto lead = static_cast<unsigned char>(*p);
    size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    return n > left ? left : n;
}

} // namespace

QByteArray toCp932(const QString& text, QStringList* unheld)
{
    thread_local Converter conv("CP932", "UTF-8");
    return conv.convert(text.toUtf8(), "?", [unheld](const char* p, size_t left) {
        const size_t n = utf8SequenceLength(p, left);
        if (unheld)
            *unheld << QString::fromUtf8(p, static_cast<qsizetype>(n));
        return n;
    });
}

QString fromCp932(const QByteArray& bytes)
{
    thread_local Converter conv("UTF-8", "CP932");
    return QString::fromUtf8(conv.convert(bytes, "\xEF\xBF\xBD", [](const char*, size_t) { return size_t{1}; }));
}
