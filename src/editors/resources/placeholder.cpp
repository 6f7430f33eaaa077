namespace oskelin {}
