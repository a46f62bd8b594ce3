/*
 * Implements an exact decimal number stored as a sign, a string of digits without leading zeros
 * and a scale (the count of digits after the point). 1.25 is "125" with scale 2, and empty digits
 * mean zero, which is never negative. Numbers come in from doubles (rounded to significant digits
 * by std::to_chars), from text with '.' or ',' as separator, and from QVariant. Addition and
 * comparison first align both operands to the larger scale by appending zeros. The arithmetic
 * works digit by digit on the strings, so nothing is rounded. Every result goes back through the
 * constructor, which restores the no-leading-zeros rule.
 */
#include "platform/text/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace text {

namespace {

bool esDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Digits with `ceros` zeros appended: the magnitude at a larger scale (0 stays without digits).
std::string conCeros(const std::string& cifras, int ceros) {
    // "12" with 2 zeros gives "1200"; empty stays empty so zero never gets digits.
    return cifras.empty() ? cifras : cifras + std::string(std::max(0, ceros), '0');
}

// Two magnitudes of digits without leading zeros, compared.
int compararMagnitud(const std::string& a, const std::string& b) {
    // Holds only without leading zeros: more digits means larger, and at equal length the string
    // order is the numeric order.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::string sumarMagnitud(const std::string& a, const std::string& b) {
    std::string r;
    r.reserve(std::max(a.size(), b.size()) + 1);
    int acarreo = 0;
    // The loop runs on while a carry remains: "95" + "7" gives 2 carry 1, 0 carry 1, then 1,
    // reversed to "102".
    for (size_t i = 0; i < std::max(a.size(), b.size()) || acarreo; ++i) {
        int s = acarreo;
        if (i < a.size()) s += a[a.size() - 1 - i] - '0';
        if (i < b.size()) s += b[b.size() - 1 - i] - '0';
        r.push_back(char('0' + s % 10));
        acarreo = s / 10;
    }
    std::reverse(r.begin(), r.end());
    return r;
}

// a - b, for a magnitude a not below b.
std::string restarMagnitud(const std::string& a, const std::string& b) {
    std::string r(a.size(), '0');
    int prestado = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        // "100" - "1": 0-1 gives 9 borrow 1, 0-0-1 gives 9 borrow 1, 1-1 gives 0, so "099"; the
        // constructor drops the leading zero.
        int d = (a[a.size() - 1 - i] - '0') - prestado - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        prestado = d < 0;
        r[a.size() - 1 - i] = char('0' + (d + 10) % 10);
    }
    return r;
}

// Adds one to the last digit, carrying on to the left.
std::string masUno(std::string cifras) {
    int i = int(cifras.size()) - 1;
    // Trailing nines become zeros until a digit can rise: "199" gives "200", and "99" gains a
    // leading 1 to give "100".
    for (; i >= 0 && cifras[i] == '9'; --i) cifras[i] = '0';
    if (i < 0)
        cifras.insert(cifras.begin(), '1');
    else
        ++cifras[i];
    return cifras;
}

}  // namespace

Decimal::Decimal(bool negativo, std::string cifras, int escala) : negativo_(negativo), escala_(escala) {
    // An all-zero string becomes empty, and the sign is cleared, so there is no negative zero.
    const size_t primera = cifras.find_first_not_of('0');
    cifras_ = primera == std::string::npos ? std::string() : cifras.substr(primera);
    if (cifras_.empty()) negativo_ = false;
}

Decimal Decimal::deDouble(double valor, int significativas) {
    if (!std::isfinite(valor) || valor == 0) return Decimal();
    // Requests are clamped to between 1 and 17 significant digits; 17 is enough to tell any two
    // doubles apart.
    significativas = std::clamp(significativas, 1, 17);
    // "d.ddde+x": the significant digits and the place of the first one.
    char texto[64];
    // A precision of significativas - 1 after the point yields exactly significativas digits: 0.1
    // at 15 gives "1.00000000000000e-01".
    const auto r = std::to_chars(texto, texto + sizeof texto, std::fabs(valor), std::chars_format::scientific,
                                 significativas - 1);
    const char* e = std::find(texto, r.ptr, 'e');
    std::string cifras;
    for (const char* p = texto; p < e; ++p)
        if (*p != '.') cifras.push_back(*p);
    int exponente = 0;
    // The '+' of the exponent is skipped because std::from_chars does not accept a leading plus
    // sign.
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), r.ptr, exponente);
    // The last digit stands for 10^lugar.
    const int lugar = exponente - (significativas - 1);
    int escala = 0;
    if (lugar >= 0) {
        cifras = conCeros(cifras, lugar);
    } else {
        escala = -lugar;
        // Zeros that end the decimals are no places of the number.
        while (escala > 0 && cifras.size() > 1 && cifras.back() == '0') {
            cifras.pop_back();
            --escala;
        }
    }
    // The digits came from the absolute value; the sign is taken from valor here.
    return Decimal(valor < 0, cifras, escala);
}

std::optional<Decimal> Decimal::leer(const QString& texto) {
    int i = 0;
    // Only a leading '-' is accepted as a sign; a '+' or a space makes the text unreadable.
    const bool negativo = texto.startsWith(QLatin1Char('-'));
    if (negativo) ++i;
    std::string cifras;
    // -1 means no separator yet, so a second '.' or ',' is refused. "12,50" gives "1250" with
    // scale 2 and ".5" gives "5" with scale 1. "5." gives scale 0, and "-" alone gives nothing.
    int escala = -1;
    for (; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (esDigito(c)) {
            cifras.push_back(char(c.unicode()));
            if (escala >= 0) ++escala;
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && escala < 0) {
            escala = 0;
        } else {
            return std::nullopt;
        }
    }
    if (cifras.empty()) return std::nullopt;
    return Decimal(negativo, cifras, std::max(0, escala));
}

Decimal Decimal::deVariante(const QVariant& valor) {
    // A missing or null value reads as zero, not as a failure.
    if (!valor.isValid() || valor.isNull()) return Decimal();
    if (valor.metaType() == QMetaType::fromType<Decimal>()) return valor.value<Decimal>();
    // Text is trimmed, and unreadable text becomes zero.
    if (valor.typeId() == QMetaType::QString) return leer(valor.toString().trimmed()).value_or(Decimal());
    return deDouble(valor.toDouble());
}

int Decimal::decimalesPropios() const {
    int n = escala_;
    // Trailing zeros inside the decimals are not counted: "1250" with scale 2 (12.50) has 1 place.
    for (auto c = cifras_.rbegin(); n > 0 && c != cifras_.rend() && *c == '0'; ++c) --n;
    return cifras_.empty() ? 0 : n;
}

QString Decimal::enteros() const {
    // "1250" with scale 2 gives "12"; "5" with scale 3 (0.005) gives an empty string, which
    // texto() prints as 0.
    const int n = int(cifras_.size()) - escala_;
    return n > 0 ? QString::fromLatin1(cifras_.data(), n) : QString();
}

QString Decimal::fraccion() const {
    if (escala_ <= 0) return QString();
    const int n = std::min<int>(escala_, int(cifras_.size()));
    // Digits missing for the scale are zeros after the point: "5" with scale 3 gives "005".
    return QString(escala_ - n, QLatin1Char('0')) + QString::fromLatin1(cifras_.data() + cifras_.size() - n, n);
}

int Decimal::significativas() const {
    // Counts from the first digit up to the last non-zero one: "1200" with scale 0 gives 2, and
    // zero gives 0.
    const size_t ultima = cifras_.find_last_not_of('0');
    return ultima == std::string::npos ? 0 : int(ultima + 1);
}

Decimal Decimal::redondeado(int decimales, Mitad mitad) const {
    decimales = std::max(0, decimales);
    // A number with no more places than asked is returned unchanged, not padded with zeros.
    if (escala_ <= decimales) return *this;
    const int quitar = escala_ - decimales;
    // At least one digit is kept: zeros in front of a number with fewer digits than places.
    std::string todo = cifras_;
    // "5" with scale 3 rounded to 0 places becomes "0005", keeping "0" and dropping "005".
    if (int(todo.size()) < escala_ + 1) todo.insert(todo.begin(), size_t(escala_ + 1 - int(todo.size())), '0');
    std::string guardadas = todo.substr(0, todo.size() - size_t(quitar));
    const std::string resto = todo.substr(todo.size() - size_t(quitar));
    // By default a first dropped digit of 5 or more rounds the magnitude up, away from zero.
    bool subir = resto[0] >= '5';
    if (mitad == Mitad::APar && resto[0] == '5') {
        // Exactly a half when nothing but zeros follows the 5: then the place kept goes up only
        // when it is odd.
        const bool masQueMitad = resto.find_first_not_of('0', 1) != std::string::npos;
        // 2.5 keeps 2 because 2 is even, 3.5 goes to 4, and 2.51 goes to 3 because something
        // follows the 5.
        subir = masQueMitad || (guardadas.back() - '0') % 2 == 1;
    }
    if (subir) guardadas = masUno(guardadas);
    // Leading zeros from the padding are dropped here, and a result of zero loses its sign.
    return Decimal(negativo_, guardadas, decimales);
}

double Decimal::aDouble() const {
    if (cifras_.empty()) return 0.0;
    // The number's own text is parsed with std::from_chars, which reads '.' regardless of locale.
    const std::string t = texto().toStdString();
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // The range error tells overflow from underflow only by whether the number has whole digits.
    if (r.ec == std::errc::result_out_of_range)
        // Beyond a double's range: too large with whole digits, too small without.
        v = enteros().isEmpty() ? 0.0 : (negativo_ ? -1 : 1) * std::numeric_limits<double>::infinity();
    return v;
}

QString Decimal::texto() const {
    QString t = negativo_ ? QStringLiteral("-") : QString();
    const QString e = enteros();
    t += e.isEmpty() ? QStringLiteral("0") : e;
    if (escala_ > 0) t += QLatin1Char('.') + fraccion();
    return t;
}

QVariant Decimal::variante() const {
    // A variant of a Decimal converts as a number does, for whoever reads it as one.
    static const bool registrado = [] {
        QMetaType::registerConverter<Decimal, double>(&Decimal::aDouble);
        QMetaType::registerConverter<Decimal, QString>(&Decimal::texto);
        return true;
    }();
    (void)registrado;
    return QVariant::fromValue(*this);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    // 1.5 + 0.25 aligns to scale 2: "150" + "25" gives "175", that is 1.75.
    const int escala = std::max(a.escala_, b.escala_);
    const std::string x = conCeros(a.cifras_, escala - a.escala_);
    const std::string y = conCeros(b.cifras_, escala - b.escala_);
    if (a.negativo_ == b.negativo_) return Decimal(a.negativo_, sumarMagnitud(x, y), escala);
    // Opposite signs: the larger magnitude less the smaller, with the larger one's sign.
    if (compararMagnitud(x, y) >= 0) return Decimal(a.negativo_, restarMagnitud(x, y), escala);
    return Decimal(b.negativo_, restarMagnitud(y, x), escala);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    // A zero product still carries the combined scale.
    if (a.esCero() || b.esCero()) return Decimal(false, std::string(), a.escala_ + b.escala_);
    std::vector<int> producto(a.cifras_.size() + b.cifras_.size(), 0);
    // Schoolbook multiplication: the digit product of places i and j lands in cell i + j + 1. 12 ×
    // 34 fills "0408", which becomes 408.
    for (size_t i = a.cifras_.size(); i-- > 0;) {
        int acarreo = 0;
        for (size_t j = b.cifras_.size(); j-- > 0;) {
            int& celda = producto[i + j + 1];
            const int s = celda + (a.cifras_[i] - '0') * (b.cifras_[j] - '0') + acarreo;
            celda = s % 10;
            acarreo = s / 10;
        }
        producto[i] += acarreo;
    }
    std::string cifras;
    cifras.reserve(producto.size());
    for (int d : producto) cifras.push_back(char('0' + d));
    // Scales add: 1.5 × 0.25 is "15" × "25" = "375" with scale 3, that is 0.375.
    return Decimal(a.negativo_ != b.negativo_, cifras, a.escala_ + b.escala_);
}

int comparar(const Decimal& a, const Decimal& b) {
    // Zero is never negative, so zero sorts above any negative number.
    if (a.negativo_ != b.negativo_) return a.negativo_ ? -1 : 1;
    const int escala = std::max(a.escala_, b.escala_);
    const int m = compararMagnitud(conCeros(a.cifras_, escala - a.escala_), conCeros(b.cifras_, escala - b.escala_));
    // For two negatives the larger magnitude is the smaller number, so the result is flipped.
    return a.negativo_ ? -m : m;
}

}  // namespace text
