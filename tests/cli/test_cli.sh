#!/usr/bin/env bash
# kembra-cli run as users run it: output format, limits, stop by signal and argument errors.
set -u
CLI="$1"
falhas=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

falha() { echo "FALHOU: $*"; falhas=$((falhas + 1)); }

# Complete enumeration: 210 lines in lexicographic order, Label2 text on stderr.
"$CLI" gerar --numeros "01 02 03 04 05 06 07 08 09 10" --marcado 6 --garantia 6 --condicao 6 >"$tmp/o" 2>"$tmp/e"
[ $? -eq 0 ] || falha "enumeração: status"
[ "$(wc -l <"$tmp/o")" -eq 210 ] || falha "enumeração: 210 linhas"
[ "$(head -1 "$tmp/o")" = "01 02 03 04 05 06" ] || falha "enumeração: primeira linha"
[ "$(tail -1 "$tmp/o")" = "05 06 07 08 09 10" ] || falha "enumeração: última linha"
sort -c "$tmp/o" || falha "enumeração: ordem"
[ "$(cat "$tmp/e")" = "210" ] || falha "enumeração: texto final"

# Search with a ticket limit and fixed numbers, repeatable with a seed.
args=(gerar --numeros "3 5 7 9 11 13 15 17 19 21 23 25" --fixos "100 02" --marcado 8 --garantia 7 --condicao 8 --max 10 --semente 7)
"$CLI" "${args[@]}" >"$tmp/a" 2>"$tmp/e" || falha "busca: status"
"$CLI" "${args[@]}" >"$tmp/b" 2>/dev/null
cmp -s "$tmp/a" "$tmp/b" || falha "busca: mesma semente, mesmo fechamento"
[ "$(wc -l <"$tmp/a")" -eq 10 ] || falha "busca: 10 bilhetes"
grep -qvE '^02( [0-9]{2}){6} 00$' "$tmp/a" && falha "busca: formato ou fixos"
grep -q '^10 fechados em [0-9]* combinações\.$' "$tmp/e" || falha "busca: texto final ($(cat "$tmp/e"))"

# Time limit.
"$CLI" gerar --numeros "$(seq -s ' ' 1 40)" --marcado 6 --garantia 5 --condicao 6 --segundos 1 >"$tmp/o" 2>"$tmp/e" || falha "segundos: status"
[ -s "$tmp/o" ] || falha "segundos: nenhum bilhete"

# Ctrl+C acts as Parar and still prints the closure.
"$CLI" gerar --numeros "$(seq -s ' ' 1 40)" --marcado 6 --garantia 5 --condicao 6 >"$tmp/o" 2>"$tmp/e" &
pid=$!
sleep 1
kill -INT $pid
wait $pid || falha "Ctrl+C: status"
[ -s "$tmp/o" ] || falha "Ctrl+C: nenhum bilhete"
grep -q 'fechados em' "$tmp/e" || falha "Ctrl+C: texto final"

# Bad arguments: exit 2 with a Portuguese message.
ruins=(
  "gerar --numeros 1,2,3,101 --marcado 2 --garantia 2 --condicao 2"
  "gerar --numeros 1,2,3 --marcado 5 --garantia 2 --condicao 2"
  "gerar --numeros 1,2,3 --marcado 2 --garantia 2 --condicao 2 --cor azul"
  "gerar --numeros 1,2,3 --marcado dois --garantia 2 --condicao 2"
  "gerar --numeros 1,2,2 --marcado 2 --garantia 2 --condicao 2"
  "gerar --numeros 1,2,3,61 --universo 60 --marcado 2 --garantia 2 --condicao 2"
  "gerar --numeros 1,2,3 --marcado 2 --garantia 2"
  "gerar --numeros 1,2,3 --marcado 2 --garantia 2 --condicao 2 --max 0"
  "sortear"
)
for r in "${ruins[@]}"; do
  # shellcheck disable=SC2086
  "$CLI" $r >/dev/null 2>"$tmp/e"
  st=$?
  [ $st -eq 2 ] || falha "'$r': status $st"
  grep -q '^Erro: ' "$tmp/e" || falha "'$r': mensagem"
done

if [ $falhas -ne 0 ]; then
  echo "$falhas falha(s)"
  exit 1
fi
echo "ok"
