// byte_order
