#!/usr/bin/env bash
# gerar says what ends the search, and --ate-garantir stops it once a verification covers every draw;
# the closure it writes is then covered for verificar too.
set -u
CLI="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"

dez="01 02 03 04 05 06 07 08 09 10"

# The start line names every way out.
"$CLI" gerar --numeros "$dez" --marcado 5 --garantia 3 --condicao 4 --max 3 --semente 1 >"$tmp/o" 2>"$tmp/e" ||
  falha "max: status"
grep -q -- '--max (bilhetes), --segundos ou Ctrl+C' "$tmp/e" || falha "max: aviso inicial ($(cat "$tmp/e"))"
[ "$(wc -l <"$tmp/o")" -eq 3 ] || falha "max: 3 bilhetes"

# Without a limit the search stops on its own once covered; the time limit is only a safety net here.
# Two fixed numbers and 5 prizes: the search and verificar must agree on what covers a draw.
casos=(
  "--numeros 1,2,3,4,5,6,7,8,9,10 --marcado 5 --garantia 3 --condicao 4"
  "--numeros 1,2,3,4,5,6,7,8,9,10 --fixos 11,12 --marcado 6 --garantia 3 --condicao 5 --premios 5"
)
for c in "${casos[@]}"; do
  # shellcheck disable=SC2086
  timeout 60 "$CLI" gerar $c --ate-garantir --semente 4 >"$tmp/f" 2>"$tmp/e"
  st=$?
  [ $st -eq 0 ] || falha "'$c': status $st"
  grep -q 'a verificação garantir o fechamento' "$tmp/e" || falha "'$c': aviso inicial"
  tail -1 "$tmp/e" | grep -q ' 100,000000% ' || falha "'$c': linha da verificação ($(tail -1 "$tmp/e"))"
  # shellcheck disable=SC2086
  "$CLI" verificar "$tmp/f" $c >"$tmp/v" 2>/dev/null || falha "'$c': verificar status"
  tail -1 "$tmp/v" | grep -q ' 100,000000% ' || falha "'$c': verificar ($(tail -1 "$tmp/v"))"
done

[ $falhas -eq 0 ] && echo "ok" || exit 1
