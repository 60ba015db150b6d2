#!/usr/bin/env bash
# Where only every draw proves a guarantee (the compactor, gerar --ate-garantir), a check over the time budget
# is refused with how long it would take, status 2 and nothing written; --completa runs it as before.
set -u
CLI="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"

recusa() { # $1 case, $2 draw count as printed
  grep -qE "^Verificação completa levaria cerca de .+ \($2 sorteios\)\. Uma amostra não comprova a garantia\. Use --completa para verificar todos os sorteios\.$" "$tmp/e" ||
    falha "$1: mensagem ($(cat "$tmp/e"))"
}

# A tiny budget fires the gate even on 210 sets; nothing is compacted or written.
m=(matriz compactar --v 10 --k 5 --t 3 --m 4 --pasta "$tmp/m" --segundos 1 --semente 1)
"$CLI" "${m[@]}" --tempo-maximo 0 >"$tmp/o" 2>"$tmp/e"
[ $? -eq 2 ] || falha "compactar orçamento mínimo: status"
recusa "compactar orçamento mínimo" 210
[ -s "$tmp/o" ] && falha "compactar orçamento mínimo: saída ($(cat "$tmp/o"))"
[ -e "$tmp/m/Matriz_10_5_3_4.txt" ] && falha "compactar orçamento mínimo: gravou"
"$CLI" "${m[@]}" --tempo-maximo 0 --completa >"$tmp/o" 2>"$tmp/e" || falha "compactar --completa: status"
grep -qx 'Gravada: sim' "$tmp/o" || falha "compactar --completa: gravada ($(cat "$tmp/o"))"
"$CLI" matriz verificar "$tmp/m/Matriz_10_5_3_4.txt" --v 10 --k 5 --t 3 --m 4 >/dev/null ||
  falha "compactar --completa: matriz sem a garantia"
# Within the default budget the run is as it was.
"$CLI" "${m[@]}" >"$tmp/o" 2>"$tmp/e" || falha "compactar no orçamento: status"
grep -q 'levaria' "$tmp/e" && falha "compactar no orçamento: aviso"

# 60 positions, tickets of 20, 6 if 15: C(60, 15) sets is far beyond a minute, refused at once.
"$CLI" matriz compactar --v 60 --k 20 --t 6 --m 15 --pasta "$tmp/m" --segundos 600 >"$tmp/o" 2>"$tmp/e"
[ $? -eq 2 ] || falha "compactar grande: status"
recusa "compactar grande" '53\.194\.089\.192\.720'

# gerar --ate-garantir: refused before the search, nothing printed; --completa searches and verifies.
g=(gerar --numeros "01 02 03 04 05 06 07 08 09 10" --marcado 6 --garantia 4 --condicao 5 --ate-garantir --semente 1)
"$CLI" "${g[@]}" --tempo-maximo 0 >"$tmp/o" 2>"$tmp/e"
[ $? -eq 2 ] || falha "gerar orçamento mínimo: status"
recusa "gerar orçamento mínimo" 252
[ -s "$tmp/o" ] && falha "gerar orçamento mínimo: bilhetes"
timeout 60 "$CLI" "${g[@]}" --tempo-maximo 0 --completa >"$tmp/o" 2>"$tmp/e" || falha "gerar --completa: status"
tail -1 "$tmp/e" | grep -qE '^[0-9]+\. Sendo 0 não fechados em 252 sorteios não repetidos\.' ||
  falha "gerar --completa: verificação ($(tail -1 "$tmp/e"))"
"$CLI" verificar "$tmp/o" --numeros "01 02 03 04 05 06 07 08 09 10" --marcado 6 --garantia 4 --condicao 5 \
  >"$tmp/v" 2>/dev/null || falha "gerar --completa: verificar"
# Lotomania 60/50/17/20: C(60, 20) draws, refused before any search.
"$CLI" gerar --numeros "$(seq -s ' ' 1 60)" --marcado 50 --garantia 17 --condicao 20 --ate-garantir \
  >"$tmp/o" 2>"$tmp/e"
[ $? -eq 2 ] || falha "gerar grande: status"
recusa "gerar grande" '4\.191\.844\.505\.805\.495'

[ $falhas -eq 0 ] && echo "ok" || exit 1
