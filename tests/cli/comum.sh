# Shared by the command-line test scripts: failure count, argument-error checks and a local web server.
# Expects CLI and tmp to be set.
falhas=0
falha() { echo "FALHOU: $*"; falhas=$((falhas + 1)); }

# Every argument set in the array `ruins` must end with status 2 and a Portuguese message.
confereRuins() {
  local r st
  for r in "${ruins[@]}"; do
    # shellcheck disable=SC2086
    "$CLI" $r >/dev/null 2>"$tmp/e"
    st=$?
    [ $st -eq 2 ] || falha "'$r': status $st"
    grep -q '^Erro: ' "$tmp/e" || falha "'$r': mensagem"
  done
}

# Serves a folder on 127.0.0.1; sets `srv` (its process) and `site` (its base address).
sobeServidor() {
  export no_proxy=127.0.0.1,localhost NO_PROXY=127.0.0.1,localhost
  local porta
  porta=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  python3 -m http.server "$porta" --bind 127.0.0.1 --directory "$1" >/dev/null 2>&1 &
  srv=$!
  for _ in $(seq 50); do
    python3 -c "import socket; socket.create_connection(('127.0.0.1', $porta), 1)" 2>/dev/null && break
    sleep 0.1
  done
  site="http://127.0.0.1:$porta"
}
