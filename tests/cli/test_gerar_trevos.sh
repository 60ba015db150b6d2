#!/usr/bin/env bash
# kembra-cli gerar --trevos: the trevo list after the closure, from every combination or the stored matrix.
set -u
CLI="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
. "$(dirname "$0")/comum.sh"
mm=("$CLI" gerar --jogo MM --numeros "01 02 03 04 05 06" --marcado 6 --garantia 6 --condicao 6 --pasta-matrizes "$tmp/m")
trevos() { sed -n '/^Trevos:$/,$p' "$tmp/o" | tail -n +2 | tr '\n' '|'; }

"${mm[@]}" --trevos "01 04 06" --trevos-bilhete 2 --trevos-garantia 2 --trevos-condicao 2 >"$tmp/o" 2>/dev/null ||
  falha "completo: status"
[ "$(head -1 "$tmp/o")" = "01 02 03 04 05 06" ] || falha "completo: fechamento primeiro"
[ "$(trevos)" = "01 04|01 06|04 06|" ] || falha "completo: $(trevos)"

# Incomplete criterion without a trevo matrix: refused before any search.
"${mm[@]}" --trevos "01 04 06" --trevos-garantia 1 >"$tmp/o" 2>"$tmp/e"
[ $? -eq 1 ] || falha "sem matriz: status"
grep -q 'É necessário gerar alguma matriz do Trevo para poder continuar o processamento. Tente novamente.' "$tmp/e" ||
  falha "sem matriz: mensagem"

# The stored matrix addresses the chosen trevos by position.
mkdir -p "$tmp/m"
printf '2 Gerado pelo KEMBRA\r\n 01 04\r\n 02 03\r\n' >"$tmp/m/Matriz_4_2_1_2.txt"
"${mm[@]}" --trevos "01 02 05 06" --trevos-garantia 1 >"$tmp/o" 2>/dev/null || falha "matriz: status"
[ "$(trevos)" = "01 06|02 05|" ] || falha "matriz: $(trevos)"
printf '2 Gerado pelo KEMBRA\r\n 01 04 02\r\n' >"$tmp/m/Matriz_4_2_1_2.txt"
"${mm[@]}" --trevos "01 02 05 06" --trevos-garantia 1 >"$tmp/o" 2>"$tmp/e"
[ $? -eq 1 ] || falha "incompatível: status"
grep -q 'Matriz_4_2_1_2.txt" não é um arquivo compatível com o KEMBRA. Verifique.' "$tmp/e" || falha "incompatível: mensagem"

# One trevo: the total rises to 2 and the other is drawn.
"${mm[@]}" --trevos "03" --semente 5 >"$tmp/o" 2>"$tmp/e" || falha "sorteio: status"
trevos | grep -Eq '^(0[12] 03|03 0[4-6])\|$' || falha "sorteio: $(trevos)"
grep -q 'total 2' "$tmp/e" || falha "sorteio: aviso do ajuste"

# Euromillions reaches trevo 9; +Milionária stops at 6; other games have none.
"$CLI" gerar --jogo EM --numeros "01 02 03 04 05" --marcado 5 --garantia 5 --condicao 5 --trevos "08 09" >"$tmp/o" 2>/dev/null ||
  falha "EM: status"
[ "$(trevos)" = "08 09|" ] || falha "EM: $(trevos)"
ruins=("gerar --jogo MM --numeros 01,02,03,04,05,06 --marcado 6 --garantia 6 --condicao 6 --trevos 01,07"
  "gerar --jogo MS --numeros 01,02,03,04,05,06 --marcado 6 --garantia 6 --condicao 6 --trevos 01,02"
  "gerar --jogo MM --numeros 01,02,03,04,05,06 --marcado 6 --garantia 6 --condicao 6 --trevos-bilhete 2")
confereRuins

[ $falhas -eq 0 ] && echo "OK" && exit 0
exit 1
