// request_shell
