// The quantity formulas of the additional components: any cells, bases and listed rows give
// either a finite quantity or a reported error, never a crash or undefined behaviour.

#include <cmath>

#include "comun.h"
#include "reports/formulas.h"

namespace {

reports::Celda celda(FuzzedDataProvider& d) {
    if (d.ConsumeIntegralInRange<int>(0, 5) == 0) return std::nullopt;
    return fuzz::texto(d, 24);
}

double numero(FuzzedDataProvider& d) {
    switch (d.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return d.ConsumeIntegralInRange<int>(-5, 200);
    case 1: return d.ConsumeFloatingPoint<double>();
    case 2: return d.ConsumeProbability<double>() * 1000;
    default: {
        const double especiales[] = {0, -0.0, INFINITY, -INFINITY, NAN, 1e308, -1e308, 3.4e38, 1e-320};
        return especiales[d.ConsumeIntegralInRange<int>(0, 8)];
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::arrancarQt(false);
    FuzzedDataProvider d(data, size);

    reports::FilaFormula fila;
    for (auto* c : {&fila.monofasicos, &fila.trifasicos, &fila.act_reactiva, &fila.caja, &fila.altura,
                    &fila.columna, &fila.reloj})
        *c = celda(d);
    for (int i = 0; i < 5; ++i) {
        fila.comp[i] = celda(d);
        fila.cant[i] = celda(d);
    }
    reports::BasesFormula bases;
    bases.total_monofasicos = numero(d);
    bases.total_trifasicos = numero(d);
    bases.total_activa_reactiva = numero(d);
    bases.total_cajas = numero(d);
    bases.total_columnas = numero(d);
    bases.total_relojes = numero(d);
    bases.altura_total = static_cast<float>(numero(d));
    QVector<reports::FilaListada> listadas;
    const int n = d.ConsumeIntegralInRange<int>(0, 6);
    for (int i = 0; i < n; ++i) {
        // Listed codes are often the codes the Comp cells name.
        const int desde = d.ConsumeIntegralInRange<int>(0, 5);
        QString codigo = desde < 5 && fila.comp[desde] ? *fila.comp[desde] : fuzz::texto(d, 8);
        listadas.append({codigo, numero(d)});
    }

    // The number readers the formulas are built on read any text.
    (void)reports::numero_inicial(fuzz::texto(d));
    const float altura = reports::altura_formula(bases.altura_total, fila.altura);
    (void)reports::evaluar_formula(fila.monofasicos, bases.total_monofasicos, altura, bases.total_columnas);

    // The quantity is finite whenever it is valid; an invalid one says why.
    const reports::ResultadoFormula r = reports::calcular_cantidad(fila, bases, listadas);
    if (r.valido())
        FUZZ_CHECK(std::isfinite(r.cantidad), QString::number(r.cantidad));
    else
        FUZZ_CHECK(!r.error.trimmed().isEmpty(), r.error);
    return 0;
}
